import QtQuick
import QtQuick.Templates as T

// The circular icon buttons of the menu bar: an ellipse, two icon outlines and the label. Each
// state sets the ellipse's opacity, the fill colour and each outline's opacity; the stroke colour
// is the same in all of them.
T.Button {
    id: control

    // Outlines in SVG path syntax on a 24 x 24 grid; the second shows while pressed.
    property string outline: ""
    property string pressedOutline: control.outline
    property color strokeColour: "#1CB0E7"
    property color fillColour: "#FFFFFF"
    property real ellipseOpacity: 1
    property real outlineOpacity: 1
    property real pressedOutlineOpacity: 0
    readonly property string skinState: !control.enabled ? "disabled"
                                        : control.down ? "down" : control.hovered ? "over" : "up"

    implicitWidth: 44
    implicitHeight: 44
    state: control.skinState
    // Read out as what it is, whether or not an assistive tool was on when it was made.
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: if (control.enabled) {
        if (control.checkable)
            control.toggle()
        control.clicked()
    }

    background: Rectangle {
        objectName: "strokeColor"
        radius: width / 2
        opacity: control.ellipseOpacity
        color: control.fillColour
        border.color: control.strokeColour
        border.width: 2
    }
    contentItem: Item {
        SkinOutline {
            anchors.centerIn: parent
            width: 24
            height: 24
            opacity: control.outlineOpacity
            strokeColour: control.strokeColour
            fillColour: "transparent"
            strokeWidth: 2
            path: control.outline
        }
        SkinOutline {
            anchors.centerIn: parent
            width: 24
            height: 24
            opacity: control.pressedOutlineOpacity
            strokeColour: "#FFFFFF"
            fillColour: "transparent"
            strokeWidth: 2
            path: control.pressedOutline
        }
        Text {
            anchors.centerIn: parent
            text: control.text
            color: "#333333"
            visible: control.text !== ""
        }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges {
                target: control
                fillColour: "#1CB0E7"
                outlineOpacity: 0
                pressedOutlineOpacity: 1
            }
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: control
                ellipseOpacity: 0.5
                outlineOpacity: 0.5
            }
        }
    ]
}
