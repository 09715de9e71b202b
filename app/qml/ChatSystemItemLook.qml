import QtQuick
import Vexa.Looks

Item {
    id: look
    required property ChatSystemItem view

    anchors.fill: parent
    Rectangle {
        objectName: "bgRect"
        x: look.view.box.x
        y: look.view.box.y
        width: look.view.box.width
        height: look.view.box.height
        radius: 8
        color: "#e9eef2"
    }
}
