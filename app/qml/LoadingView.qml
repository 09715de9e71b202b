import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#f4f6f8"
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Vexa Classroom"
            font.pixelSize: 28
            font.bold: true
            color: "#2b3a42"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Connecting to your class…"
            font.pixelSize: 16
            color: "#5b6b73"
        }
    }
}
