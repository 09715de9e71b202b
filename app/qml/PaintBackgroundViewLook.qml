import QtQuick
import Vexa.Looks

// The whiteboard page's background, stretched over the panel like the canvas above it. Decoded off
// the GUI thread: a page's picture arrives in the middle of the join road.
Image {
    id: look
    required property PaintBackgroundView view

    objectName: "bg"
    anchors.fill: parent
    source: look.view.source
    fillMode: Image.Stretch
    smooth: true
    asynchronous: true
}
