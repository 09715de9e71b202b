import QtQuick

// A round icon button of the menu bar. Pressed or selected it turns the accent blue; disabled it fades
// to half opacity and lets taps through.
Item {
    id: button
    width: 50
    height: 50
    property bool selected: false
    // How strongly the icon shows while released and not selected.
    property real idleIconOpacity: 0.8
    readonly property bool pressed: tap.pressed
    default property alias icon: iconHolder.data
    signal tapped()

    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (button.enabled) button.tapped()

    Rectangle {
        objectName: "strokeColor"
        anchors.fill: parent
        radius: width / 2
        color: (button.pressed || button.selected) ? "#1CB0E7" : "#000000"
        opacity: (button.pressed || button.selected) ? 1 : 0.4
    }
    Item {
        id: iconHolder
        anchors.centerIn: parent
        width: 28
        height: 28
        opacity: (button.pressed || button.selected) ? 1 : button.idleIconOpacity
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}
