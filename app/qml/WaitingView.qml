import QtQuick

// The waiting veil: white at 0.6, a ring of 15 dots that fade in around it and turn 12 degrees every
// display frame while running. Nothing here takes a touch.
Item {
    anchors.fill: parent
    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.6
    }
    Item {
        id: ring
        objectName: "ring"
        width: 2 * (view.ringR + view.dotR)
        height: width
        anchors.centerIn: parent
        Repeater {
            model: view.dotNum
            Rectangle {
                readonly property real angle: 2 * Math.PI * index / view.dotNum
                width: 2 * view.dotR
                height: width
                radius: view.dotR
                color: "#" + ("000000" + view.ringColor.toString(16)).slice(-6)
                opacity: (index + 1) / view.dotNum
                x: ring.width / 2 + view.ringR * Math.cos(angle) - view.dotR
                y: ring.height / 2 + view.ringR * Math.sin(angle) - view.dotR
            }
        }
    }
    FrameAnimation {
        running: view.running && view.shown
        onTriggered: ring.rotation = (ring.rotation + view.speed) % 360
    }
    Text {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 60 - height / 2
        text: view.labelText
        color: "#" + ("000000" + view.labelColor.toString(16)).slice(-6)
        font.pixelSize: 16
    }
}
