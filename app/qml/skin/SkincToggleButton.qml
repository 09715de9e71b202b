import QtQuick
import QtQuick.Templates as T

// The chat bar's teacher-only filter toggle: a rectangle, two fixed outlines (a box and its tick)
// and the label. Every state sets the stroke and the fill colour; disabled ones fade to 0.5.
T.Button {
    id: control

    property color strokeColour: "#333333"
    property color fillColour: "#FFFFFF"
    readonly property string skinState: (!control.enabled ? "disabled"
                                         : control.down ? "down" : control.hovered ? "over" : "up")
                                        + (control.checked ? "-selected" : "")

    checkable: true
    implicitWidth: Math.max(21, implicitContentWidth)
    implicitHeight: Math.max(21, implicitContentHeight)
    state: control.skinState
    // Read out as what it is, whether or not an assistive tool was on when it was made.
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.checkable: true
    Accessible.checked: control.checked
    Accessible.onPressAction: if (control.enabled) {
        if (control.checkable)
            control.toggle()
        control.clicked()
    }
    // Enter presses it as Space does, on release.
    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            control.clicked()
            event.accepted = true
        }
    }

    // The keyboard focus ring, drawn just outside the control.
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: "#1CB0E7"
            visible: control.visualFocus
        }
    }
    contentItem: Row {
        spacing: 6
        Rectangle {
            objectName: "toggleBox"
            anchors.verticalCenter: parent.verticalCenter
            width: 21
            height: 21
            radius: 3
            color: control.fillColour
            border.color: control.strokeColour
            border.width: 2
            SkinOutline {
                anchors.fill: parent
                visible: control.checked
                strokeColour: "#FFFFFF"
                fillColour: "transparent"
                strokeWidth: 2
                path: "M 5 11 L 9 15 L 16 6"
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 18
            color: "#333333"
            text: control.text
        }
    }
    states: [
        State { name: "up"; PropertyChanges { target: control; strokeColour: "#333333"; fillColour: "#FFFFFF" } },
        State { name: "over"; PropertyChanges { target: control; strokeColour: "#1CB0E7"; fillColour: "#FFFFFF" } },
        State { name: "down"; PropertyChanges { target: control; strokeColour: "#1CB0E7"; fillColour: "#D2EEF9" } },
        State {
            name: "disabled"
            PropertyChanges { target: control; strokeColour: "#333333"; fillColour: "#FFFFFF"; opacity: 0.5 }
        },
        State {
            name: "up-selected"
            PropertyChanges { target: control; strokeColour: "#1CB0E7"; fillColour: "#1CB0E7" }
        },
        State {
            name: "over-selected"
            PropertyChanges { target: control; strokeColour: "#1CB0E7"; fillColour: "#1CB0E7" }
        },
        State {
            name: "down-selected"
            PropertyChanges { target: control; strokeColour: "#00A0DB"; fillColour: "#00A0DB" }
        },
        State {
            name: "disabled-selected"
            PropertyChanges { target: control; strokeColour: "#1CB0E7"; fillColour: "#1CB0E7"; opacity: 0.5 }
        }
    ]
}
