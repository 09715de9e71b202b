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

    Rectangle {
        id: combo
        objectName: "comboBoxGroupList"
        visible: look.view.groupShown
        x: 12
        width: 150
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        radius: 3
        opacity: look.view.groupEnabled ? 1 : 0.5
        color: "#ffffff"
        border.color: "#cccccc"
        Text {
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
        Rectangle {
            objectName: "openButton"
            anchors.right: parent.right
            width: 30
            height: parent.height
            color: "transparent"
            Text {
                anchors.centerIn: parent
                font.pixelSize: 14
                color: "#666666"
                text: "▼"
            }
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
                    delegate: Rectangle {
                        id: row
                        required property string modelData
                        required property int index
                        objectName: "groupRow" + index
                        width: rows.width
                        height: 50
                        color: rowTap.pressed ? "#eef8fc" : "#ffffff"
                        Text {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 16
                            color: row.index === look.view.selectedIndex ? "#1CB0E7" : "#333333"
                            textFormat: Text.PlainText
                            text: row.modelData
                        }
                        MouseArea {
                            id: rowTap
                            anchors.fill: parent
                            onPressed: look.view.chooseGroup(row.index)
                        }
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
    }

    Rectangle {
        objectName: "quitBtn"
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
