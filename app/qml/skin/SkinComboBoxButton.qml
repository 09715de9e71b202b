import QtQuick

// The drop-down's open button: a rectangle and an arrow, square corners; its states change nothing.
Item {
    id: button

    property color arrowFill: "#333333"

    implicitWidth: 19
    implicitHeight: 23

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: 0
        color: "transparent"
    }
    SkinOutline {
        objectName: "arrow"
        anchors.centerIn: parent
        width: 10
        height: 6
        strokeColour: "transparent"
        fillColour: button.arrowFill
        path: "M 0 0 L 10 0 L 5 6 Z"
    }
}
