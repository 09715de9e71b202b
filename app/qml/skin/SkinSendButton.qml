import QtQuick
import QtQuick.Templates as T

// The chat bar's send button: a rectangle, an outline and the label, always 93 x 50 whatever its
// label. Darker fill while pressed, half faded when disabled.
T.Button {
    id: control

    property string outline: ""
    property color fillColour: "#1CB0E7"
    readonly property string skinState: !control.enabled ? "disabled"
                                        : control.down ? "down" : control.hovered ? "over" : "up"

    implicitWidth: 93
    implicitHeight: 50
    width: 93
    height: 50
    state: control.skinState
    // Read out as what it is, whether or not an assistive tool was on when it was made.
    Accessible.role: Accessible.Button
    Accessible.name: control.text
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

    background: Rectangle {
        radius: 4
        color: control.fillColour
        border.width: control.visualFocus ? 2 : 0
        border.color: "#0B6F94"
        SkinOutline {
            anchors.fill: parent
            visible: control.outline !== ""
            strokeColour: "#FFFFFF"
            fillColour: "transparent"
            path: control.outline
        }
    }
    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 20
        color: "#FFFFFF"
        text: control.text
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { target: control; fillColour: "#00A0DB" } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } }
    ]
}
