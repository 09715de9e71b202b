import QtQuick
import Vexa.Looks

// The room screen. The shared alert it hosts is drawn by AlertViewLook.qml in the pop-up layer,
// above every screen.
Rectangle {
    id: look
    required property MainRoomView view

    anchors.fill: parent
    color: "#2b3a42"
    Image {
        anchors.fill: parent
        source: look.view.background
        fillMode: Image.PreserveAspectCrop
        visible: look.view.background !== ""
    }

    // Where the room shows its content: the video area.
    Item {
        objectName: "videoHost"
        anchors.fill: parent
    }
}
