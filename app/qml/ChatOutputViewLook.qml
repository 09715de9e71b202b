import QtQuick
import Vexa.Looks

Rectangle {
    id: look
    required property ChatOutputView view

    objectName: "rect"
    anchors.fill: parent
    color: "#f7f9fa"

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: look.view.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        // The newest row stays in sight.
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
        Component.onCompleted: look.view.hostRows(scroller.contentItem)
    }

    Column {
        objectName: "bgGroup"
        anchors.centerIn: parent
        spacing: 20
        visible: look.view.emptyVisible
        PathIcon {
            objectName: "outViewBg"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90
            height: 90
            color: "#d5dde3"
            path: "M 14.5 0 C 22.5 0 29 5.6 29 12.5 C 29 19.4 22.5 25 14.5 25 C 12.6 25 10.8 24.7 9.2 24.1 L 3 31 L 4.2 22 C 1.6 19.7 0 16.3 0 12.5 C 0 5.6 6.5 0 14.5 0 Z"
        }
        Text {
            objectName: "outViewLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: "#aab4bb"
            text: look.view.emptyText
        }
    }
}
