import QtQuick

// The whiteboard page's background, stretched over the panel like the canvas above it.
Image {
    objectName: "bg"
    anchors.fill: parent
    source: view.source
    fillMode: Image.Stretch
    smooth: true
}
