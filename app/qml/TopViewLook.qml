import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property TopView view

    width: parent.width
    height: 48
    color: "#1d2a30"
    Text {
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 16
        text: look.view.statusText
    }
}
