import QtQuick

// The track of a scroll bar: one rectangle, half faded when disabled.
Rectangle {
    property bool disabled: false

    implicitWidth: 10
    implicitHeight: 10
    color: "#DDDDDD"
    opacity: disabled ? 0.5 : 1
}
