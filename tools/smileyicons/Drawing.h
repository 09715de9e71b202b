/*
 * Draws on a painter the caller owns, in fixed coordinates whose face centre is (12, 12). The fill
 * and stroke helpers load the brush and pen that later draw calls use, and nothing restores them,
 * so a helper's colours stay on the painter after it returns. Later shapes cover earlier ones:
 * head comes first, then eyes, mouth and blush on top. The path builders touch no painter and only
 * return geometry to be drawn.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cmath>

// Small drawing words for 24 x 24 icons: a face and its parts, and a few shapes that many icons use.
namespace icons {

inline const QColor INK(60, 40, 30);
inline const QColor SKIN(255, 204, 51);
inline const QColor SKIN_EDGE(196, 132, 0);
inline const QColor WHITE(255, 255, 255);
inline const QColor TEAR(80, 160, 240);
inline const QColor PINK(255, 120, 140);
inline const QColor RED(220, 30, 40);
inline const QColor GREEN(60, 160, 60);

// The width is in painter units, so it shrinks with the picture: at the 0.78 scale of a magic
// smiley, 1.4 becomes about 1.1.
inline QPen pen(const QColor& c, double w = 1.4) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
// An edge with zero alpha, as in the default, means no outline, and w is then ignored.
inline void fill(QPainter& p, const QColor& c, const QColor& edge = Qt::transparent, double w = 1.2) {
    p.setBrush(c);
    p.setPen(edge.alpha() ? pen(edge, w) : QPen(Qt::NoPen));
}
// Clearing the brush matters for open curves: drawPath would otherwise fill the area between the
// curve and its chord with the colour left by an earlier fill.
inline void stroke(QPainter& p, const QColor& c, double w = 1.4) {
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(c, w));
}
// The line bends towards the control point without reaching it. With ends at y 14 and the control
// at 20.5, the Smile mouth gets down only to 17.25.
inline QPainterPath curve(QPointF a, QPointF control, QPointF b) {
    QPainterPath path(a);
    path.quadTo(control, b);
    return path;
}
inline QPolygonF poly(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}
// Corners alternate between the outer radius (even i) and the inner (odd i), a step of pi / points
// apart, which is 36 degrees for five points. As y grows downwards, the default turn puts the
// first tip straight above the centre.
inline QPainterPath star(QPointF c, double outer, double inner, int points = 5, double turn = -M_PI / 2) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer, a = turn + M_PI / points * i;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first corner must be a moveTo, or the outline would begin with a line from (0, 0).
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}
// Runs from the bottom tip up the left side to the notch, then back down the mirrored right side,
// so it ends where it began. For c = (12, 12) and s = 10 the tip is at y 21 and the notch at y
// 8.5; each side bulges about 0.73 * s from the middle, well inside its control points.
inline QPainterPath heartPath(QPointF c, double s) {
    QPainterPath path(QPointF(c.x(), c.y() + s * 0.9));
    path.cubicTo(c + QPointF(-s * 1.3, -s * 0.1), c + QPointF(-s * 0.6, -s * 1.05),
                 c + QPointF(0, -s * 0.35));
    path.cubicTo(c + QPointF(s * 0.6, -s * 1.05), c + QPointF(s * 1.3, -s * 0.1), c + QPointF(0, s * 0.9));
    return path;
}

// The round face every face smiley starts from.
inline void head(QPainter& p, const QColor& skin = SKIN, const QColor& edge = SKIN_EDGE) {
    // Half the outline's width falls outside the ellipse, so the face reaches from 1 to 23 and
    // leaves one unit free on each side.
    fill(p, skin, edge, 1.2);
    p.drawEllipse(QRectF(1.6, 1.6, 20.8, 20.8));
}

// The switch in eyes has no default: a new kind draws nothing until it gets a case, and ignores
// blink unless it joins the list there.
enum class Eyes { Dots, Happy, Wink, Big, Lines, Closed, X, Spiral, Up, Shiny, Half, Angry, Sad, Down };
enum class Mouth { Smile, Laugh, Small, Flat, Frown, O, BigO, Wavy, Grin, Tongue, Smirk, Pout, Shout, Teeth };

inline void eyes(QPainter& p, Eyes kind, bool blink = false) {
    // Only open eyes have something to shut. Angry and Sad lose their brows as well during the
    // blink, because the brows belong to the cases being replaced.
    if (blink && (kind == Eyes::Dots || kind == Eyes::Big || kind == Eyes::Up || kind == Eyes::Shiny ||
                  kind == Eyes::Angry || kind == Eyes::Sad))
        kind = Eyes::Lines;
    const QPointF l(8, 9.5), r(16, 9.5);
    switch (kind) {
    case Eyes::Dots:
    case Eyes::Angry:
    case Eyes::Sad:
        fill(p, INK);
        p.drawEllipse(l, 1.5, 2);
        p.drawEllipse(r, 1.5, 2);
        // Brows that drop towards the nose (y 5.5 to 7.5) look angry; the sad ones below rise
        // towards it (7.5 to 5.8).
        if (kind == Eyes::Angry) {
            stroke(p, INK, 1.5);
            p.drawLine(QPointF(5.5, 5.5), QPointF(10, 7.5));
            p.drawLine(QPointF(18.5, 5.5), QPointF(14, 7.5));
        } else if (kind == Eyes::Sad) {
            stroke(p, INK, 1.3);
            p.drawLine(QPointF(5.5, 7.5), QPointF(9.5, 5.8));
            p.drawLine(QPointF(18.5, 7.5), QPointF(14.5, 5.8));
        }
        break;
    case Eyes::Happy:
        stroke(p, INK, 1.5);
        p.drawPath(curve({5.8, 10.5}, {8, 6.5}, {10.2, 10.5}));
        p.drawPath(curve({13.8, 10.5}, {16, 6.5}, {18.2, 10.5}));
        break;
    case Eyes::Wink:
        fill(p, INK);
        p.drawEllipse(l, 1.5, 2);
        stroke(p, INK, 1.5);
        p.drawPath(curve({13.6, 9.5}, {16, 7.5}, {18.4, 9.5}));
        break;
    case Eyes::Big:
        fill(p, WHITE, INK, 1);
        p.drawEllipse(l, 3, 3.2);
        p.drawEllipse(r, 3, 3.2);
        fill(p, INK);
        p.drawEllipse(l, 1, 1);
        p.drawEllipse(r, 1, 1);
        break;
    case Eyes::Lines:
        stroke(p, INK, 1.5);
        p.drawLine(QPointF(5.8, 9.5), QPointF(10.2, 9.5));
        p.drawLine(QPointF(13.8, 9.5), QPointF(18.2, 9.5));
        break;
    case Eyes::Closed:
        stroke(p, INK, 1.5);
        p.drawPath(curve({5.8, 9}, {8, 12}, {10.2, 9}));
        p.drawPath(curve({13.8, 9}, {16, 12}, {18.2, 9}));
        break;
    case Eyes::Down:
        stroke(p, INK, 1.5);
        p.drawPath(curve({5.8, 10}, {8, 12.5}, {10.2, 10}));
        p.drawPath(curve({13.8, 10}, {16, 12.5}, {18.2, 10}));
        break;
    case Eyes::X:
        stroke(p, INK, 1.5);
        for (const QPointF c : {l, r}) {
            p.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
            p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
        }
        break;
    case Eyes::Spiral:
        stroke(p, INK, 1.1);
        for (const QPointF c : {l, r}) {
            QPainterPath s;
            // 25 points, 0.55 radians apart, make about 2.1 turns while the radius grows from 0.25
            // to 2.89, so the two spirals, 8 units apart, stay clear of each other.
            for (int i = 0; i <= 24; ++i) {
                const double a = i * 0.55, rr = 0.25 + i * 0.11;
                const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
                i ? s.lineTo(pt) : s.moveTo(pt);
            }
            p.drawPath(s);
        }
        break;
    case Eyes::Up:
        fill(p, WHITE, INK, 0.9);
        p.drawEllipse(l, 2.4, 2.6);
        p.drawEllipse(r, 2.4, 2.6);
        fill(p, INK);
        p.drawEllipse(l + QPointF(0.8, -1), 1.1, 1.1);
        p.drawEllipse(r + QPointF(0.8, -1), 1.1, 1.1);
        break;
    case Eyes::Shiny:
        fill(p, INK);
        p.drawEllipse(l, 2.6, 3);
        p.drawEllipse(r, 2.6, 3);
        fill(p, WHITE);
        p.drawEllipse(l + QPointF(-0.8, -1), 1, 1);
        p.drawEllipse(r + QPointF(-0.8, -1), 1, 1);
        break;
    case Eyes::Half:
        fill(p, INK);
        // Qt counts angles in sixteenths of a degree, and a negative span runs clockwise, so this
        // is the lower half of the circle. Its flat side is at y 10, where the lid line is then
        // drawn.
        p.drawChord(QRectF(6, 8, 4, 4), 0, -180 * 16);
        p.drawChord(QRectF(14, 8, 4, 4), 0, -180 * 16);
        stroke(p, INK, 1.3);
        p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
        p.drawLine(QPointF(13.5, 10), QPointF(18.5, 10));
        break;
    }
}

// Like eyes, this has no default case, so an added kind stays invisible until it is handled here.
inline void mouth(QPainter& p, Mouth kind) {
    switch (kind) {
    case Mouth::Smile:
        stroke(p, INK, 1.6);
        p.drawPath(curve({6.5, 14}, {12, 20.5}, {17.5, 14}));
        break;
    case Mouth::Small:
        stroke(p, INK, 1.4);
        p.drawPath(curve({8.3, 14.6}, {12, 19.2}, {15.7, 14.6}));
        break;
    case Mouth::Laugh: {
        fill(p, QColor(150, 30, 30), INK, 1.2);
        QPainterPath m(QPointF(6, 13.5));
        m.lineTo(18, 13.5);
        m.quadTo(17.5, 20.5, 12, 20.5);
        // Returns to the starting point, so the outline also closes along the flat upper lip.
        m.quadTo(6.5, 20.5, 6, 13.5);
        p.drawPath(m);
        fill(p, PINK);
        p.drawEllipse(QRectF(9.5, 17.3, 5, 2.6));
        break;
    }
    case Mouth::Flat:
        stroke(p, INK, 1.6);
        p.drawLine(QPointF(8.5, 16), QPointF(15.5, 16));
        break;
    case Mouth::Frown:
        stroke(p, INK, 1.6);
        p.drawPath(curve({7.5, 18}, {12, 12.8}, {16.5, 18}));
        break;
    case Mouth::O:
        fill(p, QColor(150, 30, 30), INK, 1.1);
        p.drawEllipse(QPointF(12, 16.3), 1.9, 2.3);
        break;
    case Mouth::BigO:
        fill(p, QColor(150, 30, 30), INK, 1.1);
        p.drawEllipse(QPointF(12, 16.5), 3, 3.6);
        break;
    case Mouth::Wavy: {
        stroke(p, INK, 1.4);
        QPainterPath w(QPointF(7, 16.5));
        w.quadTo(8.5, 14.8, 10, 16.5);
        w.quadTo(11.5, 18.2, 13, 16.5);
        w.quadTo(14.5, 14.8, 16, 16.5);
        w.quadTo(16.8, 17.4, 17.3, 16.6);
        p.drawPath(w);
        break;
    }
    case Mouth::Grin:
    case Mouth::Teeth: {
        const QRectF box = kind == Mouth::Grin ? QRectF(5.8, 13.2, 12.4, 5.6) : QRectF(7, 14.2, 10, 4);
        fill(p, WHITE, INK, 1.1);
        p.drawRoundedRect(box, 1.8, 1.8);
        stroke(p, INK, 0.8);
        p.drawLine(QPointF(box.left() + 0.5, box.center().y()), QPointF(box.right() - 0.5, box.center().y()));
        const double step = box.width() / (kind == Mouth::Grin ? 3 : 4);
        // Stopping 0.5 short of the right side keeps a divider off the box's own edge, even if the
        // sum rounds slightly low. Grin steps by about 4.13 and gets two dividers, Teeth by 2.5
        // and gets three.
        for (double x = box.left() + step; x < box.right() - 0.5; x += step)
            p.drawLine(QPointF(x, box.top() + 0.5), QPointF(x, box.bottom() - 0.5));
        break;
    }
    case Mouth::Tongue:
        stroke(p, INK, 1.5);
        p.drawLine(QPointF(7.5, 14.5), QPointF(16.5, 14.5));
        fill(p, PINK, QColor(190, 60, 80), 1);
        // The chord's flat side is at y 15.75, the middle of its box. With half of each pen's
        // width added, its outline just meets the lip line above at y 15.25.
        p.drawChord(QRectF(10, 11.5, 6, 8.5), 0, -180 * 16);
        break;
    case Mouth::Smirk:
        stroke(p, INK, 1.6);
        p.drawPath(curve({8, 16}, {13, 17.5}, {17, 13.5}));
        break;
    case Mouth::Pout: {
        stroke(p, INK, 1.5);
        QPainterPath w(QPointF(8.5, 17.5));
        w.quadTo(10, 15, 12, 16.5);
        w.quadTo(14, 15, 15.5, 17.5);
        p.drawPath(w);
        break;
    }
    case Mouth::Shout: {
        fill(p, QColor(150, 30, 30), INK, 1.2);
        p.drawEllipse(QRectF(6.5, 12.5, 11, 9));
        fill(p, WHITE);
        p.drawRect(QRectF(8.5, 13.2, 7, 1.6));
        break;
    }
    }
}

// Alpha runs from 0 to 255; below 255 the skin shows through, so the head must already be drawn.
inline void blush(QPainter& p, int alpha = 150) {
    fill(p, QColor(255, 90, 110, alpha));
    p.drawEllipse(QRectF(3.3, 12, 4, 2.6));
    p.drawEllipse(QRectF(16.7, 12, 4, 2.6));
}
// The given point is the sharp tip, and the drop hangs 2.2 * s below it: s = 2 gives a height of
// 4.4.
inline void drop(QPainter& p, QPointF top, double s, const QColor& c = TEAR) {
    fill(p, c, c.darker(140), 0.7);
    QPainterPath d(top);
    d.cubicTo(top + QPointF(s * 1.1, s * 1.2), top + QPointF(s * 0.8, s * 2.2), top + QPointF(0, s * 2.2));
    d.cubicTo(top + QPointF(-s * 0.8, s * 2.2), top + QPointF(-s * 1.1, s * 1.2), top);
    p.drawPath(d);
}
inline void text(QPainter& p, const QRectF& box, const QString& s, const QColor& c, double px,
                 bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is cut to a whole number, so 7.9 gives 7, and px must be at least 1 because Qt
    // rejects a pixel size of zero.
    f.setPixelSize(int(px));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, s);
}

} // namespace icons
