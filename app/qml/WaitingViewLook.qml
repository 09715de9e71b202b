pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The waiting veil: white at 0.6, a ring of 15 dots that fade in around it and turn 12 degrees every
// display frame while running. Nothing here takes a touch.
Item {
    id: look
    required property WaitingView view

    anchors.fill: parent
    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.6
    }
    Item {
        id: ring
        objectName: "ring"
        width: 2 * (look.view.ringR + look.view.dotR)
        height: width
        anchors.centerIn: parent
        Repeater {
            model: look.view.dotNum
            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / look.view.dotNum
                width: 2 * look.view.dotR
                height: width
                radius: look.view.dotR
                color: look.view.ringColor
                opacity: (index + 1) / look.view.dotNum
                x: ring.width / 2 + look.view.ringR * Math.cos(angle) - look.view.dotR
                y: ring.height / 2 + look.view.ringR * Math.sin(angle) - look.view.dotR
            }
        }
    }
    FrameAnimation {
        running: look.view.running && look.view.shown
        onTriggered: ring.rotation = (ring.rotation + look.view.speed) % 360
    }
    Text {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 60 - height / 2
        text: look.view.labelText
        color: look.view.labelColor
        font.pixelSize: 16
    }
}
