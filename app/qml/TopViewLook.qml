pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The top bar: the phase icon or the room drop-down at the left, the title in the middle, the quit
// button at the right. The drop-down and the quit button take their own taps.
Item {
    id: look
    required property TopView view

    width: parent.width
    height: 68

    Rectangle {
        objectName: "topBackground"
        anchors.fill: parent
        color: "#1d2a30"
        opacity: 0.92
    }

    Item {
        id: statusImage
        objectName: "statusImage"
        visible: !look.view.groupShown && look.view.statusIcon !== ""
        x: 16
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: look.view.statusIcon === "start" ? "#83CE35"
                 : look.view.statusIcon === "end" ? "#FF6766" : "#FABE08"
        }
        Rectangle {
            // start: a play mark; not begun: a clock hand; end: a pause bar
            anchors.centerIn: parent
            width: look.view.statusIcon === "start" ? 12 : 4
            height: 14
            color: "#ffffff"
        }
    }

    // The room drop-down, in the drop-down skin's look: its border's bottom corners are rounded
    // (3) while closed and square while the list is open; disabled, it fades to 0.5.
    Item {
        id: combo
        objectName: "comboBoxGroupList"
        visible: look.view.groupShown
        x: 12
        width: 150
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        opacity: look.view.groupEnabled ? 1 : 0.5
        Accessible.role: Accessible.ComboBox
        Accessible.name: ControlNames.group
        Accessible.description: comboLabel.text
        Accessible.onPressAction: look.view.toggleGroupList()
        Rectangle {
            objectName: "comboBorder"
            anchors.fill: parent
            antialiasing: false // a corner pixel is either in the rounding or not
            radius: 3
            color: "#ffffff"
            border.color: "#cccccc"
        }
        // Qt's rectangle rounds all four corners alike: the square bottom is drawn over them.
        Rectangle {
            objectName: "comboSquareBottom"
            visible: look.view.groupOpen
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 4
            color: "#ffffff"
            border.color: "#cccccc"
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 1
                anchors.rightMargin: 1
                anchors.top: parent.top
                height: 2
                color: "#ffffff"
            }
        }
        Text {
            id: comboLabel
            objectName: "comboLabel"
            x: 10
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.pixelSize: 16
            color: "#333333"
            textFormat: Text.PlainText // room names come from the server
            text: look.view.selectedIndex >= 0 ? look.view.groupLabels[look.view.selectedIndex] : ""
        }
        SkinComboBoxButton {
            objectName: "openButton"
            x: combo.width - width - 6
            anchors.verticalCenter: parent.verticalCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: look.view.toggleGroupList()
        }
        Rectangle {
            objectName: "groupDropDown"
            visible: look.view.groupOpen
            y: parent.height
            width: parent.width
            height: rows.height
            color: "#ffffff"
            border.color: "#cccccc"
            Column {
                id: rows
                width: parent.width
                Repeater {
                    model: look.view.groupLabels
                    // A row takes its own taps; the press chooses it.
                    delegate: SkinComboBoxItemRenderer {
                        id: row
                        required property string modelData
                        required property int index
                        objectName: "groupRow" + index
                        width: rows.width
                        text: modelData
                        highlighted: row.index === look.view.selectedIndex
                        onPressed: look.view.chooseGroup(row.index)
                        Accessible.onPressAction: look.view.chooseGroup(row.index)
                    }
                }
            }
        }
    }

    Text {
        objectName: "titleLabel"
        anchors.centerIn: parent
        width: parent.width - 360
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 18
        textFormat: Text.PlainText
        text: look.view.title
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        objectName: "quitBtn"
        Accessible.role: Accessible.Button
        Accessible.name: ControlNames.quit
        Accessible.onPressAction: look.view.tapQuit()
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: quitTap.pressed ? "#1CB0E7" : "#33ffffff"
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 3
            rotation: 45
            color: "#ffffff"
        }
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 3
            rotation: -45
            color: "#ffffff"
        }
        MouseArea {
            id: quitTap
            anchors.fill: parent
            onClicked: look.view.tapQuit()
        }
    }
}
