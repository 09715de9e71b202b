import QtQuick
import QtQuick.Templates as T

// Each option toggle of the vote pop-up: a rectangle, an ellipse and the label. Pressing or
// selecting shows a second ellipse, made the first time it is needed and kept; selected labels are
// white; the disabled states fade the whole skin to 0.5.
T.Button {
    id: control

    property color labelColour: "#333333"
    property bool secondEllipse: false
    property bool secondEllipseMade: false
    readonly property string skinState: (!control.enabled ? "disabled"
                                         : control.down ? "down" : control.hovered ? "over" : "up")
                                        + (control.checked ? "-selected" : "")

    checkable: true
    implicitWidth: 60
    implicitHeight: 60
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
    onSecondEllipseChanged: if (control.secondEllipse) control.secondEllipseMade = true

    background: Rectangle {
        color: "transparent"
        Rectangle {
            objectName: "firstEllipse"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: width / 2
            color: "#FFFFFF"
            border.color: "#1CB0E7"
            border.width: 2
        }
        Loader {
            anchors.centerIn: parent
            width: Math.min(control.width, control.height)
            height: width
            active: control.secondEllipseMade
            visible: control.secondEllipse
            sourceComponent: Rectangle {
                objectName: "secondEllipse"
                radius: width / 2
                color: "#1CB0E7"
            }
        }
    }
    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 22
        color: control.labelColour
        text: control.text
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: control; secondEllipse: true } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } },
        State {
            name: "up-selected"
            PropertyChanges { target: control; secondEllipse: true; labelColour: "#FFFFFF" }
        },
        State {
            name: "over-selected"
            PropertyChanges { target: control; secondEllipse: true; labelColour: "#FFFFFF" }
        },
        State {
            name: "down-selected"
            PropertyChanges { target: control; secondEllipse: true; labelColour: "#FFFFFF" }
        },
        State {
            name: "disabled-selected"
            PropertyChanges { target: control; secondEllipse: true; labelColour: "#FFFFFF"; opacity: 0.5 }
        }
    ]
}
