import QtQuick
import Vexa.Looks

// The bomb with the remaining time on it: black digits, the seconds red at 10 or less. While the
// bomb plays it swings and its fuse glows.
Item {
    id: look
    required property CountingView view

    width: 180
    height: 170

    Item {
        id: bomb
        objectName: "countDownBomb"
        width: 180
        height: 170
        transformOrigin: Item.Bottom

        Rectangle {
            x: 118
            y: 6
            width: 10
            height: 34
            radius: 4
            rotation: 30
            color: "#6b4a2b"
        }
        Rectangle {
            objectName: "bombFuse"
            x: 124
            y: 0
            width: 16
            height: 16
            radius: 8
            color: look.view.bombPlaying ? "#ff5a1f" : "#c9c9c9"
        }
        Rectangle {
            x: 10
            y: 24
            width: 146
            height: 146
            radius: 73
            color: "#2f3338"
        }
        Rectangle {
            objectName: "countDisplay"
            x: 26
            y: 66
            width: 114
            height: 64
            radius: 8
            color: "#f2f2f2"
            Row {
                anchors.centerIn: parent
                spacing: 0
                Text {
                    objectName: "countHours"
                    visible: look.view.hoursText !== ""
                    text: look.view.hoursText + ":"
                    color: "#111111"
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    objectName: "countMinutes"
                    text: look.view.minutesText + ":"
                    color: "#111111"
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    objectName: "countSeconds"
                    text: look.view.secondsText
                    color: look.view.secondsRed ? "#e02020" : "#111111"
                    font.pixelSize: 26
                    font.bold: true
                }
            }
        }

        SequentialAnimation on rotation {
            running: look.view.bombPlaying
            loops: Animation.Infinite
            NumberAnimation { to: 6; duration: 120 }
            NumberAnimation { to: -6; duration: 240 }
            NumberAnimation { to: 0; duration: 120 }
        }
    }
    // Back on the first picture each time the view is put on screen.
    property int restarts: look.view.bombRestarts
    onRestartsChanged: bomb.rotation = 0
}
