import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property LoadingView view

    anchors.fill: parent
    color: "#f4f6f8"
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Vexa Classroom"
            font.pixelSize: 28
            font.bold: true
            color: "#2b3a42"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "connectingLabel"
            text: look.view.connectingText
            font.pixelSize: 16
            color: "#5b6b73"
        }
        Rectangle {
            objectName: "btnUpdate"
            visible: look.view.updateUrl !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 44
            radius: 4
            color: "#2b7de9"
            Accessible.role: Accessible.Button
            Accessible.name: look.view.updateText
            Accessible.onPressAction: look.view.updateClicked()
            Text { anchors.centerIn: parent; text: look.view.updateText; color: "white"; font.pixelSize: 18 }
            MouseArea { anchors.fill: parent; onClicked: look.view.updateClicked() }
        }
    }
}
