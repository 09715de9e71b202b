pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The shared alert: a veil that takes every touch, a white box with title, message and a button row.
Item {
    id: look
    required property AlertView view

    anchors.fill: parent
    visible: look.view.shown

    // Open, the alert holds the keyboard: its first button takes the focus, Tab goes from button
    // to button, Escape cancels. Closed, the focus goes back where it was.
    property Item focusBefore: null
    onVisibleChanged: {
        if (look.visible) {
            look.focusBefore = look.Window.activeFocusItem
            btnGroup2.forceActiveFocus()
        } else if (look.focusBefore) {
            look.focusBefore.forceActiveFocus()
            look.focusBefore = null
        }
    }
    Keys.onEscapePressed: look.view.cancel()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.4
    }
    Rectangle {
        id: box
        objectName: "alertBox"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, 560)
        height: content.height + buttonRow.height
        radius: 8
        color: "white"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: look.view.title !== "" ? look.view.title : look.view.depict
        Accessible.description: look.view.depict
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            width: parent.width
            topPadding: 24
            bottomPadding: 24
            spacing: 12
            Text {
                objectName: "tileLabel"
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
                color: "#333333"
                textFormat: Text.PlainText
                text: look.view.title
                visible: text !== ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "depictLabel"
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 18
                color: "#333333"
                textFormat: Text.PlainText
                text: look.view.depict
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Rectangle {
            anchors.bottom: buttonRow.top
            width: parent.width
            height: 1
            color: "#dddddd"
        }
        Item {
            id: buttonRow
            anchors.top: content.bottom
            width: parent.width
            height: 56

            Rectangle {
                id: btnGroup1
                objectName: "btnGroup1"
                x: 0
                width: buttonRow.width * look.view.btnGroup1Share
                height: buttonRow.height
                visible: width > 0
                color: tap1.pressed ? "#1CB0E7" : "transparent"
                activeFocusOnTab: visible
                border.width: activeFocus ? 2 : 0
                border.color: "#1CB0E7"
                Accessible.role: Accessible.Button
                Accessible.name: look.view.btn1
                Accessible.onPressAction: look.view.tapSlot(1)
                // Tab stays among the alert's buttons.
                Keys.onTabPressed: (btnGroup2.visible ? btnGroup2 : btnGroup1).forceActiveFocus()
                Keys.onBacktabPressed: (btnGroup2.visible ? btnGroup2 : btnGroup1).forceActiveFocus()
                // Keys press on release, after the room screen's Enter has done its part.
                Keys.onReleased: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        look.view.tapSlot(1)
                        event.accepted = true
                    }
                }
                Text {
                    objectName: "btn1"
                    anchors.centerIn: parent
                    font.pixelSize: 18
                    color: tap1.pressed ? "white" : "#333333"
                    text: look.view.btn1
                }
                MouseArea { id: tap1; anchors.fill: parent; onClicked: look.view.tapSlot(1) }
            }
            Rectangle {
                objectName: "lineXian2"
                x: btnGroup1.width
                width: 1
                height: buttonRow.height
                color: "#dddddd"
                visible: look.view.dividerVisible
            }
            Rectangle {
                id: btnGroup2
                objectName: "btnGroup2"
                x: btnGroup1.width
                width: buttonRow.width * look.view.btnGroup2Share
                height: buttonRow.height
                color: tap2.pressed ? "#1CB0E7" : "transparent"
                activeFocusOnTab: visible
                border.width: activeFocus ? 2 : 0
                border.color: "#1CB0E7"
                Accessible.role: Accessible.Button
                Accessible.name: look.view.btn2
                Accessible.onPressAction: look.view.tapSlot(2)
                // Tab stays among the alert's buttons.
                Keys.onTabPressed: (btnGroup1.visible ? btnGroup1 : btnGroup2).forceActiveFocus()
                Keys.onBacktabPressed: (btnGroup1.visible ? btnGroup1 : btnGroup2).forceActiveFocus()
                // Keys press on release, after the room screen's Enter has done its part.
                Keys.onReleased: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        look.view.tapSlot(2)
                        event.accepted = true
                    }
                }
                Text {
                    objectName: "btn2"
                    anchors.centerIn: parent
                    font.pixelSize: 18
                    color: tap2.pressed ? "white" : "#1CB0E7"
                    text: look.view.btn2
                }
                MouseArea { id: tap2; anchors.fill: parent; onClicked: look.view.tapSlot(2) }
            }
        }
    }
}
