pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// The group drop-down of the top bar: a rectangle, the border, the open button and the label. In
// normal the border's bottom corners are rounded (3); open, the list pops up below and they are
// square; disabled fades the whole skin to 0.5. The list exists only while it is open.
T.ComboBox {
    id: control

    property real bottomRadius: 3
    readonly property string skinState: !control.enabled ? "disabled" : control.popup.visible ? "open" : "normal"

    implicitWidth: 160
    implicitHeight: 40
    state: control.skinState

    delegate: SkinComboBoxItemRenderer {
        required property int index
        required property var modelData
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : modelData)
                               : modelData
        highlighted: control.currentIndex === index
    }
    indicator: SkinComboBoxButton {
        x: control.width - width - 6
        y: (control.height - height) / 2
    }
    contentItem: Text {
        objectName: "dropDownLabel"
        leftPadding: 10
        rightPadding: 30
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 18
        color: "#333333"
        text: control.displayText
    }
    background: Rectangle {
        color: "#FFFFFF"
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            antialiasing: false // a corner pixel is either in the rounding or not
            radius: 3
            color: "transparent"
            border.color: "#CCCCCC"
            border.width: 1
        }
        // Qt's rectangle rounds all four corners alike: the square bottom is drawn over them.
        Rectangle {
            objectName: "squareBottom"
            visible: control.bottomRadius === 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 4
            color: "#FFFFFF"
            border.color: "#CCCCCC"
            border.width: 1
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 1
                anchors.rightMargin: 1
                anchors.top: parent.top
                height: 2
                color: "#FFFFFF"
            }
        }
    }
    popup: T.Popup {
        objectName: "popUp"
        y: control.height
        width: control.width
        implicitHeight: Math.min(control.count * 50, 250)
        background: Rectangle {
            objectName: "background"
            color: "#FFFFFF"
            border.color: "#CCCCCC"
        }
        contentItem: ListView {
            objectName: "dropDown"
            clip: true
            model: control.popup.visible ? control.delegateModel : null // qmllint disable
            currentIndex: control.highlightedIndex
            T.ScrollBar.vertical: SkinVScrollBar {}
        }
    }
    states: [
        State { name: "normal"; PropertyChanges { target: control; bottomRadius: 3 } },
        State { name: "open"; PropertyChanges { target: control; bottomRadius: 0 } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } }
    ]
}
