pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vexa.Looks

Rectangle {
    id: look
    required property ChatOutputView view

    objectName: "rect"
    anchors.fill: parent
    color: "#f7f9fa"

    ListView {
        id: list
        objectName: "chatList"
        anchors.fill: parent
        clip: true
        model: look.view.rows
        // Rows that leave the view go to a pool and come back for the next message: no row is built
        // twice, and only a new row lays out its text.
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: ChatItemLook {}
        // Shown only while the rows are taller than the list.
        T.ScrollBar.vertical: SkinVScrollBar {
            objectName: "chatScrollBar"
            visible: size < 1
        }

        // The newest row stays in sight; once a turn of the event loop, however many rows came.
        readonly property int revision: look.view.revision
        onRevisionChanged: Qt.callLater(list.positionViewAtEnd)

        // The list takes no taps: a tap that does not move is the screen's, a drag still scrolls.
        TapHandler {
            gesturePolicy: TapHandler.DragThreshold
            onTapped: (eventPoint, button) => look.view.tapped(eventPoint.scenePosition)
        }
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
