#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class QPainter;

namespace vexa::lib {

// A vector surface: line strokes and fills recorded in drawing order and painted on demand. The
// shapes of one fill (between beginFill and endFill) form one path filled even-odd, so a box drawn
// inside another is a hole.
class PaintGraphics {
public:
    void clear();
    void lineStyle(double thickness, quint32 color, double alpha);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void beginFill(quint32 color, double alpha);
    void endFill();
    void drawRect(double x, double y, double w, double h);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const QPolygonF& points);

    bool isEmpty() const;
    // With ownPaths the recorded paths are drawn from private copies: Qt fills a path's drawing caches
    // the first time it is drawn, so painters on several threads must not draw the same path object.
    void paint(QPainter& painter, bool ownPaths = false) const;
    QRectF bounds() const;

private:
    struct Shape {
        QPainterPath path;
        QColor color;
        double thickness = 0; // 0: a fill
    };
    void closeStroke();

    std::vector<Shape> shapes_;
    bool stroking_ = false;
    QPainterPath stroke_;
    QColor strokeColor_;
    double strokeThickness_ = 0;
    bool filling_ = false;
    QPainterPath fill_;
    QColor fillColor_;
};

} // namespace vexa::lib
