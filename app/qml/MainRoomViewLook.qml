pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The room screen: the content area and the chat panel in the layout states "ver", "hor" and "hChat".
// Parts that other screens fill later are plain placeholders of their place and size.
Rectangle {
    id: look
    required property MainRoomView view

    anchors.fill: parent
    color: "#e9edf0"
    state: look.view.layoutState

    Item {
        id: mainTopGroup
        objectName: "mainTopGroup"
        x: 0
        y: 0
        width: look.width
        height: look.height * 0.4

        Rectangle {
            objectName: "colorBg"
            anchors.fill: parent
            color: "#ffffff"
            visible: look.view.documentVisible
        }
        Image {
            objectName: "bg"
            anchors.fill: parent
            source: look.view.background
            fillMode: Image.PreserveAspectCrop
            visible: look.view.documentVisible && look.view.background !== ""
        }
        Rectangle {
            objectName: "document"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            color: "#ffffff"
            border.color: "#dddddd"
            visible: look.view.documentVisible
        }
        Rectangle {
            objectName: "paintContent"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            color: "#fdfdf6"
            visible: look.view.paintVisible
        }
        Rectangle {
            objectName: "video"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            color: "#101418"
            visible: look.view.videoVisible
        }
        Rectangle {
            objectName: "btnTeacherPage"
            visible: look.view.backToTeacherVisible
            anchors.left: parent.left
            anchors.bottom: marquee.top
            anchors.margins: 12
            width: 120
            height: 36
            radius: 18
            color: teacherTap.pressed ? "#1CB0E7" : "#99000000"
            Text {
                objectName: "lblBackToTeacher"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 16
                text: look.view.backToTeacherLabel
            }
            MouseArea {
                id: teacherTap
                anchors.fill: parent
                onClicked: look.view.tapBackToTeacher()
            }
        }
        Item {
            id: countSlot
            objectName: "countdown"
            visible: look.view.countIngShown
            anchors.centerIn: parent
            width: 180
            height: 170
            z: 5
            property CountingView counting: look.view.countingItem
            onCountingChanged: if (counting) counting.parent = countSlot
        }
        Rectangle {
            id: marquee
            objectName: "marquee"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 30
            color: "#f7f7f7"
            Rectangle { width: parent.width; height: 1; color: "#dddddd" }
            Rectangle { width: parent.width; height: 1; anchors.bottom: parent.bottom; color: "#dddddd" }
            Component.onCompleted: {
                look.view.marqueeItem.parent = marquee
                look.view.marqueeItem.width = Qt.binding(() => marquee.width)
                look.view.marqueeItem.height = Qt.binding(() => marquee.height)
            }
        }
        Item {
            id: menuSlot
            property real menuRight: look.view.menuItem.menuRight
            Behavior on menuRight {
                SequentialAnimation {
                    PauseAnimation { duration: look.view.moveStartDelay }
                    NumberAnimation { duration: look.view.moveDuration }
                }
            }
            x: parent.width - width - menuRight
            y: marquee.y - height
            width: 194
            height: 192
            z: 10
            Component.onCompleted: look.view.menuItem.parent = menuSlot
        }
    }

    Item {
        id: chatGroup
        objectName: "chatGroup"
        x: 0
        y: look.height * 0.4
        width: look.width
        height: look.height * 0.6
        z: 20

        // The drop shadow of the landscape panel.
        Rectangle {
            objectName: "chatShadow"
            // Drawn while any of the landscape panel is on the screen.
            visible: look.state !== "ver" && chatGroup.x < look.width
            x: -10
            width: 10
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#40000000" }
            }
        }
        Rectangle {
            objectName: "chatList"
            anchors.top: parent.top
            anchors.bottom: chatBar.top
            width: parent.width
            color: "#ffffff"
        }
        Rectangle {
            id: chatBar
            objectName: "chatBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: look.view.chatBarHeight
            color: "#f2f2f2"
            Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        }
    }

    states: [
        State {
            name: "ver"
            PropertyChanges { target: mainTopGroup; width: look.width; height: look.height * 0.4 }
            PropertyChanges { target: chatGroup; x: 0; y: look.height * 0.4; width: look.width; height: look.height * 0.6 }
        },
        State {
            name: "hor"
            PropertyChanges { target: mainTopGroup; width: look.width; height: look.height }
            PropertyChanges { target: chatGroup; x: look.width; y: 0; width: 424; height: look.height }
        },
        State {
            name: "hChat"
            PropertyChanges { target: mainTopGroup; width: look.width; height: look.height }
            PropertyChanges { target: chatGroup; x: look.width - 424; y: 0; width: 424; height: look.height }
        }
    ]
    transitions: [
        Transition {
            from: "hor"
            to: "hChat"
            reversible: true
            SequentialAnimation {
                PauseAnimation { duration: look.view.moveStartDelay }
                NumberAnimation { target: chatGroup; property: "x"; duration: look.view.moveDuration }
            }
        }
    ]
}
