pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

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
        width: 64
        height: 64
        anchors.centerIn: parent
        Repeater {
            model: 15
            Rectangle {
                required property int index
                width: 6
                height: 6
                radius: 3
                color: "#2b3a42"
                opacity: 0.2 + 0.8 * index / 15
                x: ring.width / 2 + 26 * Math.cos(index * 2 * Math.PI / 15) - 3
                y: ring.height / 2 + 26 * Math.sin(index * 2 * Math.PI / 15) - 3
            }
        }
        NumberAnimation on rotation {
            running: look.view.running
            from: 0
            to: 360
            duration: 500 // 12 degrees a frame at 60 frames a second
            loops: Animation.Infinite
        }
    }
}
