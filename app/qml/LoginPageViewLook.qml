import QtQuick
import Vexa.Looks

// The login page's own screen: opaque over the room, a line while the page loads, and Retry and Quit
// when it cannot be reached.
Rectangle {
    id: look
    required property LoginPageView view

    anchors.fill: parent
    color: "#f4f6f8"
    // Taps stay here: the room below is not part of the login road.
    MouseArea { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 24
        Text {
            objectName: "loginPageMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: look.view.message
            font.pixelSize: 18
            color: "#2b3a42"
        }
        Row {
            visible: look.view.unreachable
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Rectangle {
                objectName: "btnRetry"
                width: 150
                height: 48
                radius: 4
                color: "#2b7de9"
                Accessible.role: Accessible.Button
                Accessible.name: look.view.retryLabel
                Accessible.onPressAction: look.view.retryClicked()
                Text { anchors.centerIn: parent; text: look.view.retryLabel; color: "white"; font.pixelSize: 18 }
                MouseArea { anchors.fill: parent; onClicked: look.view.retryClicked() }
            }
            Rectangle {
                objectName: "btnQuit"
                width: 150
                height: 48
                radius: 4
                color: "#dde3e7"
                Accessible.role: Accessible.Button
                Accessible.name: look.view.quitLabel
                Accessible.onPressAction: look.view.quitClicked()
                Text { anchors.centerIn: parent; text: look.view.quitLabel; color: "#2b3a42"; font.pixelSize: 18 }
                MouseArea { anchors.fill: parent; onClicked: look.view.quitClicked() }
            }
        }
    }
}
