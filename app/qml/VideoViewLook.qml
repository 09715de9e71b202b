import QtQuick
import Vexa.Looks

// The video area: the background, the camera and screen pictures, the teacher's head and name, the
// shared media file with its black frame, progress bar and end label.
Item {
    id: look
    required property VideoView view

    anchors.fill: parent

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: "#2b3a42"
        visible: look.view.bgVisible
        Image {
            id: bgImg
            objectName: "bgImg"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: look.view.bgSource
            visible: look.view.bgSource !== ""
        }
    }

    // The black frame around the media video; the picture lies on it.
    Rectangle {
        objectName: "mediaFrame"
        anchors.fill: parent
        color: "black"
        visible: look.view.mediaShown
    }
    Item {
        id: mediaDisplay
        objectName: "mediaDisplay"
        anchors.fill: parent
    }
    Item {
        id: music
        objectName: "music"
        anchors.centerIn: parent
        width: 120
        height: 120
        visible: look.view.musicVisible
        Item {
            objectName: "musicSp"
            anchors.fill: parent
        }
    }

    Rectangle {
        id: videoDisplay
        objectName: "videoDisplay"
        anchors.fill: parent
        z: 2
        visible: look.view.videoVisible
        color: look.view.cameraOn ? "black" : "transparent"
    }
    Rectangle {
        id: screenVideoDisplay
        objectName: "screenVideoDisplay"
        anchors.fill: parent
        z: 3
        visible: look.view.screenVisible && look.view.screenOn
        color: Qt.rgba(187 / 255, 221 / 255, 248 / 255, 1)
    }

    // Teacher-camera mode without a camera: the head picture and the name plate.
    Rectangle {
        id: teacherBg
        objectName: "teacherBg"
        anchors.fill: parent
        color: "#3d4f59"
        z: 1
        visible: look.view.teacherBgVisible
        Item {
            id: teacherHead
            objectName: "teacherHead"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Math.floor(parent.height * 0.15)
            height: parent.height - 2 * Math.floor(parent.height * 0.15)
            width: height
            Rectangle {
                id: headImgMask
                anchors.fill: parent
                radius: width / 2
                color: "#c8d3d9"
                clip: true
                Image {
                    id: headImg
                    objectName: "headImg"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    source: look.view.headSource
                    visible: look.view.headSource !== ""
                }
                // The default head when there is no picture.
                Rectangle {
                    visible: look.view.headSource === ""
                    width: parent.width * 0.36
                    height: width
                    radius: width / 2
                    color: "#7f8f99"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.2
                }
                Rectangle {
                    visible: look.view.headSource === ""
                    width: parent.width * 0.64
                    height: parent.height * 0.5
                    radius: width / 2
                    color: "#7f8f99"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.62
                }
            }
        }
        Item {
            id: nameGroup
            objectName: "nameGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: nameLabel.implicitWidth + 24
            height: nameLabel.implicitHeight + 8
            visible: look.view.teacherName !== ""
            Rectangle {
                id: nameBg
                anchors.fill: parent
                radius: height / 2
                color: "black"
                opacity: 0.5
            }
            Text {
                id: nameLabel
                objectName: "nameLabel"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 16
                textFormat: Text.PlainText
                text: look.view.teacherName
            }
        }
    }

    Rectangle {
        id: videoEnd
        objectName: "videoEnd"
        anchors.centerIn: parent
        width: videoEndLabel.implicitWidth + 32
        height: videoEndLabel.implicitHeight + 16
        z: 4
        radius: 6
        color: "#99000000"
        visible: look.view.endVisible
        Text {
            id: videoEndLabel
            objectName: "videoEndLabel"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 18
            text: look.view.endText
        }
    }

    // Play state and progress of the media file: a row centred vertically, 20 apart, 22 in.
    Item {
        id: videoProgressBar
        objectName: "videoProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 40
        z: 4
        visible: look.view.playerVisible
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.4
        }
        Item {
            id: btnPath
            objectName: "btnPath"
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 20
            // Pause glyph while playing: two bars.
            Rectangle { visible: look.view.playing; x: 0; width: 4; height: 20; color: "white" }
            Rectangle { visible: look.view.playing; x: 14; width: 4; height: 20; color: "white" }
            // Play glyph otherwise: a triangle pointing right.
            Canvas {
                anchors.fill: parent
                visible: !look.view.playing
                onPaint: {
                    var g = getContext("2d");
                    g.reset();
                    g.fillStyle = "white";
                    g.beginPath();
                    g.moveTo(1, 1);
                    g.lineTo(17, 10);
                    g.lineTo(1, 19);
                    g.closePath();
                    g.fill();
                }
            }
        }
        Rectangle {
            id: progressBg
            objectName: "progressBg"
            anchors.left: btnPath.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            height: 6
            radius: 3
            color: "#666666"
            Rectangle {
                id: progressBar
                objectName: "progressBar"
                height: parent.height
                radius: 3
                width: parent.width * look.view.progress / 100
                color: "#1CB0E7"
            }
        }
    }
}
