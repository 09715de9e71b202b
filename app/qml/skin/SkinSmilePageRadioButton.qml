import QtQuick
import QtQuick.Templates as T

// A page dot of the smiley picker: only the dot of the selected page is fully opaque.
T.RadioButton {
    id: control

    property real dotOpacity: 0.3
    readonly property string skinState: (!control.enabled ? "disabled"
                                         : control.down ? "down" : control.hovered ? "over" : "up")
                                        + (control.checked ? "-selected" : "")

    implicitWidth: 16
    implicitHeight: 16
    state: control.skinState
    // Read out as what it is, whether or not an assistive tool was on when it was made.
    Accessible.role: Accessible.RadioButton
    Accessible.name: control.text
    Accessible.checkable: true
    Accessible.checked: control.checked
    Accessible.onPressAction: if (control.enabled) {
        if (control.checkable)
            control.toggle()
        control.clicked()
    }

    indicator: Item {}
    background: Item {}
    contentItem: Item {
        Rectangle {
            objectName: "dot"
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: "#1CB0E7"
            opacity: control.dotOpacity
        }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } },
        State { name: "up-selected"; PropertyChanges { target: control; dotOpacity: 1 } },
        State { name: "over-selected"; PropertyChanges { target: control; dotOpacity: 1 } },
        State { name: "down-selected"; PropertyChanges { target: control; dotOpacity: 1 } },
        State { name: "disabled-selected"; PropertyChanges { target: control; dotOpacity: 1; opacity: 0.5 } }
    ]
}
