import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property NoNetWorkAlert view

    anchors.fill: parent
    color: "#99000000"
    MouseArea { anchors.fill: parent } // modal: nothing below is touched
    Rectangle {
        objectName: "noNetWorkBox"
        width: parent.width * 0.8
        height: 220
        anchors.centerIn: parent
        radius: 8
        color: "white"
        Column {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14
            Text { text: "网络不可用"; font.pixelSize: 20; font.bold: true }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "无法连接网络，请检查网络设置后重新打开应用。"
                font.pixelSize: 16
            }
            Rectangle { width: parent.width; height: 1; color: "#dddddd"; visible: look.view.okVisible }
            SkinAlertButton {
                objectName: "noNetWorkOk"
                visible: look.view.okVisible
                width: parent.width
                height: 44
                text: "确定"
                onClicked: look.view.ok()
            }
        }
    }
}
