import QtQuick

// The thumb of a scroll bar: one rectangle, half faded when disabled.
Rectangle {
    property bool disabled: false

    implicitWidth: 12
    implicitHeight: 12
    radius: 3
    color: "#999999"
    opacity: disabled ? 0.5 : 1
}
