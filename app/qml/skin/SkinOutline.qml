import QtQuick

// An icon outline in SVG path syntax, stroked or filled.
Canvas {
    id: outline

    property string path: ""
    property color strokeColour: "transparent"
    property color fillColour: "transparent"
    property real strokeWidth: 2

    onPathChanged: outline.requestPaint()
    onStrokeColourChanged: outline.requestPaint()
    onFillColourChanged: outline.requestPaint()
    onPaint: {
        var ctx = outline.getContext("2d");
        ctx.reset();
        if (outline.path === "")
            return;
        ctx.path = outline.path;
        if (outline.fillColour.a > 0) {
            ctx.fillStyle = outline.fillColour;
            ctx.fill();
        }
        if (outline.strokeColour.a > 0) {
            ctx.lineWidth = outline.strokeWidth;
            ctx.strokeStyle = outline.strokeColour;
            ctx.stroke();
        }
    }
}
