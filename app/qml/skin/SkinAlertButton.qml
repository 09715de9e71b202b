import QtQuick
import QtQuick.Templates as T

// A text button of the alerts: accent label on white, accent fill with a white label while
// pressed, half faded when disabled.
T.Button {
    id: control

    property color fillColour: "transparent"
    property color labelColour: "#1CB0E7"
    readonly property string skinState: !control.enabled ? "disabled"
                                        : control.down ? "down" : control.hovered ? "over" : "up"

    implicitWidth: 120
    implicitHeight: 56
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
        color: control.fillColour
        border.color: "#DDDDDD"
    }
    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 18
        color: control.labelColour
        text: control.text
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: control; fillColour: "#1CB0E7"; labelColour: "#FFFFFF" } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } }
    ]
}
