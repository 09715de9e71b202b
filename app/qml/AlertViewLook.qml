pragma ComponentBehavior: Bound

import QtQuick
import Vexa.Looks

// The shared alert: a modal veil over the whole stage with the box in the middle.
Item {
    id: look
    required property AlertView view

    anchors.fill: parent
    visible: look.view.shown

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.4
    }
    Rectangle {
        id: box
        objectName: "alertBox"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, 560)
        height: content.height + buttonRow.height
        radius: 8
        color: "white"

        Column {
            id: content
            width: parent.width
            topPadding: 24
            bottomPadding: 24
            spacing: 12
            Text {
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
                color: "#333333"
                text: look.view.title
                visible: text !== ""
            }
            Text {
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 18
                color: "#333333"
                textFormat: Text.PlainText
                text: look.view.text
            }
        }
        Row {
            id: buttonRow
            anchors.top: content.bottom
            width: parent.width
            height: 56
            Repeater {
                model: look.view.buttons
                delegate: SkinAlertButton {
                    id: button
                    required property int index
                    required property string modelData
                    objectName: "alertButton" + index
                    width: buttonRow.width / Math.max(1, look.view.buttons.length)
                    height: buttonRow.height
                    text: button.modelData
                    onClicked: look.view.tapButton(button.index)
                }
            }
        }
    }
}
