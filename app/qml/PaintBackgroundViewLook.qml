import QtQuick
import Vexa.Looks

// The whiteboard page's background, stretched over the panel like the canvas above it.
Image {
    id: look
    required property PaintBackgroundView view

    objectName: "bg"
    anchors.fill: parent
    source: look.view.source
    fillMode: Image.Stretch
    smooth: true
}
