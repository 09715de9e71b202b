import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#2b3a42"
    Image {
        anchors.fill: parent
        source: view.background
        fillMode: Image.PreserveAspectCrop
        visible: view.background !== ""
    }

    // Where the room shows its content: the video area.
    Item {
        objectName: "videoHost"
        anchors.fill: parent
    }

    // The shared alert: modal over the whole room.
    Item {
        id: alertLayer
        anchors.fill: parent
        visible: view.alertVisible
        z: 1000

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
                    text: view.alertTitle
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
                    text: view.alertText
                }
            }
            Row {
                id: buttonRow
                anchors.top: content.bottom
                width: parent.width
                height: 56
                Repeater {
                    model: view.alertButtons
                    delegate: Rectangle {
                        width: buttonRow.width / Math.max(1, view.alertButtons.length)
                        height: buttonRow.height
                        color: tap.pressed ? "#1CB0E7" : "transparent"
                        border.color: "#dddddd"
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: 18
                            color: tap.pressed ? "white" : "#1CB0E7"
                            text: modelData
                        }
                        MouseArea {
                            id: tap
                            anchors.fill: parent
                            onClicked: view.tapAlertButton(index)
                        }
                    }
                }
            }
        }
    }
}
