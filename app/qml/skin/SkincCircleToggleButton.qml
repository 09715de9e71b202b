import QtQuick
import QtQuick.Templates as T

// The hands-up toggle of the menu bar: the circular button's four values in eight states; while
// pressed and while selected both outlines take their second shape, so the icon changes.
T.Button {
    id: control

    property string outline: ""
    property string secondOutline: ""
    property string selectedOutline: control.outline
    property string selectedSecondOutline: control.secondOutline
    property color strokeColour: "#1CB0E7"
    property color fillColour: "#FFFFFF"
    property real ellipseOpacity: 1
    property real outlineOpacity: 1
    property real secondOutlineOpacity: 0
    property bool iconChanged: false
    readonly property string skinState: (!control.enabled ? "disabled"
                                         : control.down ? "down" : control.hovered ? "over" : "up")
                                        + (control.checked ? "-selected" : "")

    checkable: true
    implicitWidth: 44 // never laid out below 21 x 21
    implicitHeight: 44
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
            path: control.iconChanged ? control.selectedOutline : control.outline
        }
        SkinOutline {
            anchors.centerIn: parent
            width: 24
            height: 24
            opacity: control.secondOutlineOpacity
            strokeColour: "#FFFFFF"
            fillColour: "transparent"
            strokeWidth: 2
            path: control.iconChanged ? control.selectedSecondOutline : control.secondOutline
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
            PropertyChanges { target: control; fillColour: "#1CB0E7"; secondOutlineOpacity: 1; iconChanged: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: control; ellipseOpacity: 0.5; outlineOpacity: 0.5 }
        },
        State {
            name: "up-selected"
            PropertyChanges { target: control; fillColour: "#1CB0E7"; secondOutlineOpacity: 1; iconChanged: true }
        },
        State {
            name: "over-selected"
            PropertyChanges { target: control; fillColour: "#1CB0E7"; secondOutlineOpacity: 1; iconChanged: true }
        },
        State {
            name: "down-selected"
            PropertyChanges { target: control; fillColour: "#00A0DB"; secondOutlineOpacity: 1; iconChanged: true }
        },
        State {
            name: "disabled-selected"
            PropertyChanges {
                target: control
                fillColour: "#1CB0E7"
                ellipseOpacity: 0.5
                outlineOpacity: 0.5
                secondOutlineOpacity: 0.5
                iconChanged: true
            }
        }
    ]
}
