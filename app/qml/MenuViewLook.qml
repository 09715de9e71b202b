pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The fan menu, 194 by 192 and clipped: the fan turns about the box's lower right corner, folded out of
// sight at -180 degrees; the round toggle sits on that corner.
Item {
    id: look
    required property MenuView view

    width: 194
    height: 192

    Item {
        id: menuGroup
        objectName: "menuGroup"
        anchors.fill: parent
        transformOrigin: Item.BottomRight
        rotation: look.view.angleMenu
        Behavior on rotation { NumberAnimation { duration: 250 } }

        // The quarter circle behind the buttons: the part of a circle about the turning corner that
        // lies in the box, so that it turns out of the box with the fan.
        Item {
            anchors.fill: parent
            clip: true
            Rectangle {
                x: look.width - 192
                y: 0
                width: 384
                height: 384
                radius: 192
                color: "#33000000"
            }
        }

        Item {
            id: btnGroup
            objectName: "_btnGroup"
            anchors.fill: parent

            CircleButton {
                objectName: "btnAutio"
                x: look.view.slotPlaces[0].x
                y: look.view.slotPlaces[0].y
                visible: look.view.audioVisible
                enabled: look.view.roleEnabled
                selected: look.view.audioSelected
                onTapped: look.view.tapAudio()
                Rectangle { x: 9; y: 1; width: 10; height: 17; radius: 5; color: "white" }
                Rectangle { x: 13; y: 18; width: 2; height: 6; color: "white" }
                Rectangle { x: 8; y: 24; width: 12; height: 2; color: "white" }
            }
            CircleButton {
                objectName: "btnHandUp"
                x: look.view.slotPlaces[0].x
                y: look.view.slotPlaces[0].y
                visible: !look.view.audioVisible && look.view.handUpVisible
                enabled: look.view.roleEnabled
                id: btnHandUp
                selected: look.view.handUpSelected
                onTapped: look.view.tapHandUp()
                // Pressed or raised, the fingers stretch up.
                readonly property bool raised: selected || pressed
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        x: 6 + index * 5
                        y: (btnHandUp.raised ? -2 : 2) + (index === 0 || index === 3 ? 3 : 0)
                        width: 4
                        height: btnHandUp.raised ? 18 : 14
                        radius: 2
                        color: "white"
                    }
                }
                Rectangle { x: 6; y: 12; width: 19; height: 14; radius: 5; color: "white" }
            }
            CircleButton {
                objectName: "btnMask"
                x: look.view.slotPlaces[1].x
                y: look.view.slotPlaces[1].y
                enabled: look.view.roleEnabled
                onTapped: look.view.tapMark()
                Rectangle { x: 6; y: 2; width: 2; height: 24; color: "white" }
                Rectangle { x: 8; y: 3; width: 15; height: 11; color: "white" }
            }
            CircleButton {
                objectName: "btnTeacherVideo"
                x: look.view.slotPlaces[2].x
                y: look.view.slotPlaces[2].y
                visible: look.view.teacherVideoVisible
                onTapped: look.view.tapTeacherVideo()
                Rectangle { x: 1; y: 8; width: 18; height: 13; radius: 2; color: "white" }
                Rectangle { x: 20; y: 10; width: 7; height: 9; color: "white" }
            }
            CircleButton {
                objectName: "btnDocument"
                x: look.view.slotPlaces[2].x
                y: look.view.slotPlaces[2].y
                visible: look.view.documentVisible
                onTapped: look.view.tapTab(0)
                Rectangle { x: 6; y: 2; width: 16; height: 22; color: "white" }
                Rectangle { x: 9; y: 8; width: 10; height: 2; color: "#1CB0E7" }
                Rectangle { x: 9; y: 13; width: 10; height: 2; color: "#1CB0E7" }
            }
            CircleButton {
                objectName: "btnMovie"
                x: look.view.slotPlaces[2].x
                y: look.view.slotPlaces[2].y
                visible: look.view.movieVisible
                onTapped: look.view.tapTab(1)
                Text { anchors.centerIn: parent; text: "\u25B6"; color: "white"; font.pixelSize: 22 }
            }
            CircleButton {
                objectName: "btnBlackBord"
                x: look.view.slotPlaces[2].x
                y: look.view.slotPlaces[2].y
                visible: look.view.blackBordVisible
                onTapped: look.view.tapTab(2)
                Rectangle { x: 2; y: 4; width: 24; height: 17; color: "transparent"; border.color: "white"; border.width: 2 }
                Rectangle { x: 8; y: 21; width: 2; height: 5; color: "white" }
                Rectangle { x: 18; y: 21; width: 2; height: 5; color: "white" }
            }
            CircleButton {
                objectName: "btnMenu"
                x: look.view.slotPlaces[3].x
                y: look.view.slotPlaces[3].y
                visible: look.view.btnMenuVisible
                selected: look.view.btnMenuSelected
                idleIconOpacity: 0.4
                onTapped: look.view.tapChatToggle()
                Rectangle { x: 2; y: 4; width: 24; height: 16; radius: 4; color: "white" }
                Rectangle { x: 6; y: 18; width: 6; height: 6; rotation: 45; color: "white" }
                Rectangle {
                    objectName: "redPoint"
                    x: 24
                    y: -6
                    width: 12
                    height: 12
                    radius: 6
                    color: "#ff3b30"
                    visible: look.view.redPointVisible
                }
            }
        }
    }

    // The fan toggle: its plus turns 135 degrees per tap.
    Rectangle {
        objectName: "showMenu"
        x: look.width - width - 4
        y: look.height - height - 4
        width: 56
        height: 56
        radius: 28
        color: "#1CB0E7"
        border.color: "white"
        border.width: 2
        Item {
            anchors.centerIn: parent
            width: 26
            height: 26
            rotation: look.view.angleBtn
            Behavior on rotation { NumberAnimation { duration: 250 } }
            Rectangle { anchors.centerIn: parent; width: 26; height: 4; radius: 2; color: "white" }
            Rectangle { anchors.centerIn: parent; width: 4; height: 26; radius: 2; color: "white" }
        }
        MouseArea { anchors.fill: parent; onClicked: look.view.tapShowMenu() }
    }
}
