import QtQuick
import Vexa.Looks

Item {
    id: look
    required property ChatSystemItem view

    anchors.fill: parent
    Rectangle {
        objectName: "bgRect"
        x: look.view.boxX
        y: look.view.boxY
        width: look.view.boxWidth
        height: look.view.boxHeight
        radius: 8
        color: "#e9eef2"
    }
}
