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
    // Folded, the fan's buttons are out of sight: Tab passes them by.
    readonly property bool unfolded: look.view.angleMenu === 0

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

            // The microphone: it flips itself on release; the view then says what holds (before
            // the role rule nothing takes the tap, so the look goes back at once).
            BtnAutio {
                id: btnAutio
                objectName: "btnAutio"
                x: look.view.slot1X
                y: look.view.slot1Y
                visible: look.view.audioVisible
                enabled: look.view.roleEnabled
                selected: look.view.audioSelected
                Accessible.role: Accessible.Button
                Accessible.name: ControlNames.microphone
                Accessible.checkable: true
                Accessible.checked: btnAutio.selected
                // As a finger's release does: the look flips first, then the tap is told.
                Accessible.onPressAction: if (btnAutio.enabled) {
                    btnAutio.selected = !btnAutio.selected
                    btnAutio.clicked()
                }
                onClicked: {
                    look.view.tapAudio()
                    btnAutio.selected = Qt.binding(() => look.view.audioSelected)
                }
            }
            SkincCircleToggleButton {
                id: btnHandUp
                objectName: "btnHandUp"
                activeFocusOnTab: look.unfolded
                x: look.view.slot1X
                y: look.view.slot1Y
                width: 50
                height: 50
                visible: !look.view.audioVisible && look.view.handUpVisible
                enabled: look.view.roleEnabled
                checkable: false
                checked: look.view.handUpSelected
                Accessible.name: ControlNames.handUp
                Accessible.checkable: true
                // A hand; raised, its fingers stretch up.
                outline: "M 7 21 L 7 11 L 9 11 L 9 16 L 9 6 L 11 6 L 11 15 L 11 4 L 13 4 L 13 15 L 13 5 L 15 5 L 15 16 L 15 9 L 17 9 L 17 21 Z"
                secondOutline: outline
                selectedOutline: "M 7 22 L 7 9 L 9 9 L 9 14 L 9 2 L 11 2 L 11 13 L 11 1 L 13 1 L 13 13 L 13 2 L 15 2 L 15 14 L 15 6 L 17 6 L 17 22 Z"
                selectedSecondOutline: selectedOutline
                onClicked: look.view.tapHandUp()
            }
            SkinCircleIconButton {
                objectName: "btnMask"
                activeFocusOnTab: look.unfolded
                Accessible.name: ControlNames.mark
                x: look.view.slot2X
                y: look.view.slot2Y
                width: 50
                height: 50
                enabled: look.view.roleEnabled
                // A flag on its pole.
                outline: "M 6 22 L 6 3 M 6 4 L 19 4 L 16 8.5 L 19 13 L 6 13"
                onClicked: look.view.tapMark()
            }
            SkinCircleIconButton {
                objectName: "btnTeacherVideo"
                activeFocusOnTab: look.unfolded
                Accessible.name: ControlNames.teacherCamera
                x: look.view.slot3X
                y: look.view.slot3Y
                width: 50
                height: 50
                visible: look.view.teacherVideoVisible
                // A camera.
                outline: "M 2 7 L 15 7 L 15 17 L 2 17 Z M 15 10 L 22 6 L 22 18 L 15 14"
                onClicked: look.view.tapTeacherVideo()
            }
            SkinCircleIconButton {
                objectName: "btnDocument"
                activeFocusOnTab: look.unfolded
                Accessible.name: ControlNames.document
                x: look.view.slot3X
                y: look.view.slot3Y
                width: 50
                height: 50
                visible: look.view.documentVisible
                // A page with lines.
                outline: "M 5 2 L 19 2 L 19 22 L 5 22 Z M 8 7 L 16 7 M 8 11 L 16 11 M 8 15 L 13 15"
                onClicked: look.view.tapTab(0)
            }
            SkinCircleIconButton {
                objectName: "btnMovie"
                activeFocusOnTab: look.unfolded
                Accessible.name: ControlNames.media
                x: look.view.slot3X
                y: look.view.slot3Y
                width: 50
                height: 50
                visible: look.view.movieVisible
                // A play sign.
                outline: "M 7 4 L 20 12 L 7 20 Z"
                onClicked: look.view.tapTab(1)
            }
            SkinCircleIconButton {
                objectName: "btnBlackBord"
                activeFocusOnTab: look.unfolded
                Accessible.name: ControlNames.whiteboard
                x: look.view.slot3X
                y: look.view.slot3Y
                width: 50
                height: 50
                visible: look.view.blackBordVisible
                // A board on its legs.
                outline: "M 2 4 L 22 4 L 22 17 L 2 17 Z M 7 17 L 5 22 M 17 17 L 19 22"
                onClicked: look.view.tapTab(2)
            }
            // The landscape chat toggle (its tap also counts as a tap on the screen: the mediator
            // passes it on).
            CircleButton {
                id: btnMenu
                objectName: "btnMenu"
                Accessible.name: ControlNames.chat
                x: look.view.slot4X
                y: look.view.slot4Y
                visible: look.view.btnMenuVisible
                selected: look.view.btnMenuSelected
                idleIconOpacity: 0.4
                onTapped: look.view.tapChatToggle()
                Rectangle { x: 2; y: 4; width: 24; height: 16; radius: 4; color: "white" }
                Rectangle { x: 6; y: 18; width: 6; height: 6; rotation: 45; color: "white" }
            }
            // The unread dot on the chat toggle, at full strength whatever the icon's.
            Rectangle {
                objectName: "redPoint"
                x: btnMenu.x + btnMenu.width - 14
                y: btnMenu.y - 2
                width: 12
                height: 12
                radius: 6
                color: "#ff3b30"
                visible: btnMenu.visible && look.view.redPointVisible
            }
        }
    }

    // The fan toggle: its plus turns 135 degrees per tap.
    Rectangle {
        objectName: "showMenu"
        Accessible.role: Accessible.Button
        Accessible.name: ControlNames.menu
        Accessible.onPressAction: look.view.tapShowMenu()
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
