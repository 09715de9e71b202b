/*
 * Records strokes and fills as paths and replays them through a QPainter. A stroke stays open in
 * stroke_ until the next lineStyle, a fill in fill_ until endFill or the next beginFill; only then
 * do they move to shapes_, which therefore holds them in the order they were finished. Coordinates
 * that arrive with no line style or fill active are dropped. Painting and measuring also take in
 * what is still open.
 */
#include "lib/paint/PaintGraphics.h"

#include <QPainter>

namespace vexa::lib {

namespace {
QColor colorOf(quint32 rgb, double alpha) {
    QColor c = QColor::fromRgb(rgb & 0xFFFFFF);
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return c;
}
} // namespace

void PaintGraphics::clear() {
    shapes_.clear();
    stroking_ = filling_ = false;
    stroke_ = fill_ = QPainterPath();
}

void PaintGraphics::lineStyle(double thickness, quint32 color, double alpha) {
    closeStroke();
    stroking_ = true;
    // A thickness of 0 marks a fill in Shape, so a hairline is kept just above it and still
    // painted as a stroke.
    strokeThickness_ = qMax(thickness, 0.01);
    strokeColor_ = colorOf(color, alpha);
}

void PaintGraphics::moveTo(double x, double y) {
    if (stroking_) stroke_.moveTo(x, y);
}

void PaintGraphics::lineTo(double x, double y) {
    if (!stroking_) return;
    // A line without a moveTo before it starts at the origin.
    if (stroke_.elementCount() == 0) stroke_.moveTo(0, 0);
    stroke_.lineTo(x, y);
}

void PaintGraphics::beginFill(quint32 color, double alpha) {
    endFill();
    filling_ = true;
    fillColor_ = colorOf(color, alpha);
    fill_ = QPainterPath();
    fill_.setFillRule(Qt::OddEvenFill);
}

void PaintGraphics::endFill() {
    if (!filling_) return;
    filling_ = false;
    if (!fill_.isEmpty()) shapes_.push_back({fill_, fillColor_, 0});
    fill_ = QPainterPath();
}

void PaintGraphics::drawRect(double x, double y, double w, double h) {
    // A box from x 100 with width -60 becomes 40 to 100.
    if (filling_) fill_.addRect(QRectF(x, y, w, h).normalized());
}

void PaintGraphics::drawEllipse(double x, double y, double w, double h) {
    if (filling_) fill_.addEllipse(QRectF(x, y, w, h).normalized());
}

void PaintGraphics::drawPolygon(const QPolygonF& points) {
    if (filling_) fill_.addPolygon(points);
}

void PaintGraphics::closeStroke() {
    if (stroking_ && stroke_.elementCount() > 1) shapes_.push_back({stroke_, strokeColor_, strokeThickness_});
    stroke_ = QPainterPath();
}

bool PaintGraphics::isEmpty() const {
    return shapes_.empty() && stroke_.elementCount() < 2 && fill_.isEmpty();
}

namespace {
// A plain QPainterPath copy shares its data until it is written to; rewriting the first point with
// its own value forces the split without changing the shape.
QPainterPath ownCopy(const QPainterPath& path) {
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y); // detaches: the copy has caches of its own
    }
    return copy;
}
} // namespace

void PaintGraphics::paint(QPainter& painter, bool ownPaths) const {
    auto draw = [&painter, ownPaths](const QPainterPath& path, const QColor& color, double thickness) {
        if (thickness > 0) {
            painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
        }
        if (ownPaths)
            painter.drawPath(ownCopy(path));
        else
            painter.drawPath(path);
    };
    for (const Shape& s : shapes_)
        draw(s.path, s.color, s.thickness);
    // What is still open is drawn as it stands, as the surface shows it.
    if (filling_ && !fill_.isEmpty()) draw(fill_, fillColor_, 0);
    // The open stroke comes last and so lies over an open fill, whichever was begun first.
    if (stroking_ && stroke_.elementCount() > 1) draw(stroke_, strokeColor_, strokeThickness_);
}

QRectF PaintGraphics::bounds() const {
    QRectF r;
    auto add = [&r](const QPainterPath& path, double thickness) {
        QRectF b = path.boundingRect();
        // The pen reaches half its thickness to each side: a line of 4 from x 10 to 50 spans 8 to
        // 52.
        if (thickness > 0) b.adjust(-thickness / 2, -thickness / 2, thickness / 2, thickness / 2);
        r = r.isNull() ? b : r.united(b);
    };
    for (const Shape& s : shapes_)
        add(s.path, s.thickness);
    if (filling_ && !fill_.isEmpty()) add(fill_, 0);
    if (stroking_ && stroke_.elementCount() > 1) add(stroke_, strokeThickness_);
    return r;
}

} // namespace vexa::lib
