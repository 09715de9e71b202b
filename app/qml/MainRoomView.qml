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
}
