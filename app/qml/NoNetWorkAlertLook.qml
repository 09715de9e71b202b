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
            Rectangle { objectName: "lineXian"; width: parent.width; height: 1; color: "#dddddd"; visible: look.view.okVisible }
            Rectangle {
                objectName: "btnGroup2"
                visible: look.view.okVisible
                width: parent.width
                height: 44
                color: "#2b7de9"
                radius: 4
                Accessible.role: Accessible.Button
                Accessible.name: "确定"
                Accessible.onPressAction: look.view.ok()
                Text { anchors.centerIn: parent; text: "确定"; color: "white"; font.pixelSize: 18 }
                MouseArea { anchors.fill: parent; onClicked: look.view.ok() }
            }
        }
    }
}
