pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The notice strip: the bell at the left, then the band in which the entries scroll and the head
// count rests while nothing scrolls.
Item {
    id: look
    required property MarqueeView view

    anchors.fill: parent

    Item {
        id: ringSp
        objectName: "ringSp"
        visible: look.view.bellCreated
        x: 6
        width: 22
        height: look.height
        Rectangle {
            id: bell
            objectName: "bell"
            anchors.centerIn: parent
            width: 16
            height: 18
            radius: 7
            color: "#fa9c07"
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                width: 6
                height: 4
                radius: 2
                color: "#fa9c07"
            }
            SequentialAnimation {
                id: ring
                NumberAnimation { target: bell; property: "rotation"; to: 20; duration: 80 }
                NumberAnimation { target: bell; property: "rotation"; to: -20; duration: 160 }
                NumberAnimation { target: bell; property: "rotation"; to: 0; duration: 80 }
            }
        }
        property int rings: look.view.rings
        onRingsChanged: ring.restart()
    }

    Item {
        id: content
        objectName: "marqueeContent"
        x: look.view.tickerLeft
        width: look.width - x
        height: look.height
        clip: true

        // The entries lie still on the lane; the lane slides, on the render thread where it can.
        Item {
            id: lane
            objectName: "marqueeLane"
            height: content.height
            width: content.width
            x: 0

            Repeater {
                model: look.view.entries
                delegate: Text {
                    required property real laneX
                    required property string entryText
                    required property int index
                    objectName: "marqueeEntry" + index
                    x: laneX
                    height: content.height
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.RichText
                    font.pixelSize: look.view.textSize
                    text: entryText
                    visible: entryText !== ""
                }
            }
        }
        // Stepped by the animation timer (60 a second). An animator here drew frames as fast as a
        // render loop without vsync allowed (the software scene graph under X: 5 cores, 560 frames
        // a second); this costs 0.6 of a core there and 2 % offscreen.
        NumberAnimation {
            id: slide
            target: lane
            property: "x"
            duration: 3600 * 1000 // an hour's worth; every resync of the ticker starts it again
        }
        Text {
            objectName: "marqueeCount"
            y: look.view.labelTop
            Behavior on y { YAnimator { duration: 500 } }
            width: look.view.labelWidth
            height: content.height
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: look.view.textSize
            color: "#333333"
            text: look.view.labelText
        }
    }

    // Each start, stop and resync of the ticker.
    readonly property int laneRun: look.view.laneRun
    onLaneRunChanged: look.restartLane()

    function restartLane() {
        slide.stop()
        lane.x = -look.view.laneOffset
        if (!look.view.running) return
        slide.from = lane.x
        slide.to = lane.x - look.view.pixelsPerSecond * 3600
        slide.start()
    }
}
