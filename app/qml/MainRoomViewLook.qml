pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The room screen: the content area and the chat panel in the layout states "ver", "hor" and "hChat".
// The parts the room view made (panels, video, chat, ticker, menu, countdown) are shown in their
// places here.
Rectangle {
    id: look
    required property MainRoomView view

    anchors.fill: parent
    color: "#e9edf0"

    // The layout state: "ver" stacks the content over the chat panel; in "hor" the 424 wide panel
    // lies beyond the right edge, in "hChat" over the content at the right edge.
    readonly property bool upright: look.view.layoutState === "ver"
    readonly property bool chatOpen: look.view.layoutState === "hChat"

    Item {
        id: mainTopGroup
        objectName: "mainTopGroup"
        x: 0
        y: 0
        width: look.width
        height: look.upright ? look.height * 0.4 : look.height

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
            anchors.fill: documentSlot
            color: "#ffffff"
            border.color: "#dddddd"
            visible: look.view.documentVisible
        }
        MainRoomViewPart {
            id: documentSlot
            objectName: "document"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            anchors.topMargin: look.view.contentTopInset
            visible: look.view.documentVisible
            part: look.view.documentPart
        }
        Rectangle {
            anchors.fill: paintSlot
            color: "#fdfdf6"
            visible: look.view.paintVisible
        }
        MainRoomViewPart {
            id: paintSlot
            objectName: "paintContent"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            anchors.topMargin: look.view.contentTopInset
            visible: look.view.paintVisible
            part: look.view.paintPart
        }
        Rectangle {
            anchors.fill: videoSlot
            color: "#101418"
            visible: look.view.videoVisible
        }
        MainRoomViewPart {
            id: videoSlot
            objectName: "video"
            anchors.fill: parent
            anchors.bottomMargin: marquee.height
            anchors.topMargin: look.view.contentTopInset
            visible: look.view.videoVisible
            part: look.view.videoPart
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
            Accessible.role: Accessible.Button
            Accessible.name: look.view.backToTeacherLabel
            Accessible.onPressAction: look.view.tapBackToTeacher()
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
        MainRoomViewPart {
            objectName: "countdown"
            visible: look.view.countIngShown
            anchors.centerIn: parent
            width: 180
            height: 170
            z: 5
            part: look.view.countingPart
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
            MainRoomViewPart {
                anchors.fill: parent
                part: look.view.marqueePart
            }
        }
        MainRoomViewPart {
            id: menuSlot
            part: look.view.menuPart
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
        }
    }

    Item {
        id: chatGroup
        objectName: "chatGroup"
        x: look.upright ? 0 : (look.chatOpen ? look.width - 424 : look.width)
        y: look.upright ? look.height * 0.4 : 0
        width: look.upright ? look.width : 424
        height: look.upright ? look.height * 0.6 : look.height
        z: 20
        // Between "hor" and "hChat" the panel slides, starting a moment after the switch.
        Behavior on x {
            enabled: look.view.sliding
            SequentialAnimation {
                PauseAnimation { duration: look.view.moveStartDelay }
                NumberAnimation { duration: look.view.moveDuration }
            }
        }

        // The drop shadow of the landscape panel.
        Rectangle {
            objectName: "chatShadow"
            // Drawn while any of the landscape panel is on the screen.
            visible: !look.upright && chatGroup.x < look.width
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
            anchors.fill: chatList
            color: "#ffffff"
        }
        MainRoomViewPart {
            id: chatList
            objectName: "chatList"
            anchors.top: parent.top
            anchors.bottom: chatBar.top
            width: parent.width
            part: look.view.chatListPart
        }
        Rectangle {
            anchors.fill: chatBar
            color: "#f2f2f2"
            Rectangle { width: parent.width; height: 1; color: "#dddddd" }
        }
        MainRoomViewPart {
            id: chatBar
            objectName: "chatBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: look.view.chatBarHeight
            part: look.view.chatBarPart
        }
    }
}
