/*
 * Holds a catalogue of small painted pictures, found by Chinese name or by English phrase, each a
 * function that draws one of two animation frames on a painter. A lookup goes through ordinaryIcon
 * into a table built once on first use, while magicIcon first maps a phrase to a name in that
 * table and otherwise tries a few pictures of its own. Table entries come from two wrappers: a
 * face passes the frame flag on to its eyes, and any other picture is moved up one unit. Shapes
 * use coordinates of roughly 0 to 24 with y downwards, and later shapes cover earlier ones.
 */
#include "Catalogue.h"

#include "Drawing.h"

#include <QHash>

using namespace icons;

namespace {

using Draw = std::function<void(QPainter&, bool)>;

// Builds a face in a fixed order: the `under` part, the head, eyes, mouth, then `extra`. Anything
// meant to be partly hidden by the head, such as horns, belongs in `under`; anything lying on the
// skin, such as glasses, belongs in `extra`. Both may be left empty. Because `under` is the last
// parameter, a picture that needs it must also pass a skin.
Draw face(Eyes e, Mouth m, std::function<void(QPainter&)> extra = {}, QColor skin = SKIN,
          std::function<void(QPainter&)> under = {}) {
    // Captures by value, so the parts and colours are copied into the returned function. The
    // entries pass temporary lambdas, which are gone by the time a picture is drawn; capturing by
    // reference would leave the function pointing at dead objects.
    return [=](QPainter& p, bool blink) {
        // An empty std::function throws std::bad_function_call when called, so each optional part
        // is tested first.
        if (under) under(p);
        // The standard skin has an edge colour of its own; any other skin gets an edge derived
        // from it. darker(160) divides the brightness by 1.6, so the orange (255, 150, 60) gets an
        // edge of about (159, 94, 38), and a new skin needs no second colour.
        head(p, skin, skin == SKIN ? SKIN_EDGE : skin.darker(160));
        // Here the second frame changes just the eyes. The flag does not reach `extra`, so tears,
        // brows and other additions are drawn the same in both frames.
        eyes(p, e, blink);
        mouth(p, m);
        // Comes last so that it can cover the features already drawn, as the mask and the dark
        // glasses do.
        if (extra) extra(p);
    };
}
// Turns a plain drawing function into the two-frame form the table stores. The picture itself
// knows nothing of frames, so a picture that calls head and eyes inside `still` hops as a whole
// and does not blink.
Draw still(std::function<void(QPainter&)> draw) {
    return [=](QPainter& p, bool second) {
        // The second frame lifts the picture a little: a small hop.
        if (second) p.translate(0, -1);
        // The shift is not undone afterwards, so the painter comes back with it still applied. A
        // caller that goes on using the same painter has to save and restore its state around the
        // call.
        draw(p);
    };
}

// Draws round its own origin and leaves placing to `at` and `s`. At scale 1 it reaches from 7
// above `at` to 7 below, so the raised hand at y 10 with scale 1.35 runs from 0.55 to 19.45 and
// meets the sleeve that starts at 19.5.
void hand(QPainter& p, QPointF at, double s = 1) {
    // An open palm, fingers up.
    p.save();
    // The move must come before the scale: in this order `at` is read in the caller's units. The
    // other way round, {11, 10} at scale 1.35 would land at (14.85, 13.5).
    p.translate(at);
    p.scale(s, s);
    fill(p, SKIN, SKIN_EDGE, 1);
    p.drawRoundedRect(QRectF(-4.5, -1, 9, 8), 3, 3);
    // Four fingers 2.2 wide stand 2.3 apart, with left edges at -4.5, -2.2, 0.1 and 2.4. The first
    // and last start 1.5 lower, at -5.5 rather than -7, so the tips form an arch. They run down
    // past the palm's top edge at -1, which leaves no gap at the roots.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(-4.5 + i * 2.3, -7 + (i == 0 || i == 3 ? 1.5 : 0), 2.2, 8), 1.1, 1.1);
    p.drawRoundedRect(QRectF(3.2, 0, 4.5, 2.4), 1.2, 1.2);
    // Brings back the caller's pen and brush as well as its transform, so colours set before a
    // call to hand still hold after it.
    p.restore();
}
// Like hand, draws round its own origin. The block is 10 wide and runs from 4 above `at` to 5
// below, so scale 1.6 at (12, 12.5) covers x 4 to 20 and y 6.1 to 20.5, outline apart.
void fist(QPainter& p, QPointF at, double s = 1) {
    p.save();
    p.translate(at);
    p.scale(s, s);
    fill(p, SKIN, SKIN_EDGE, 1);
    p.drawRoundedRect(QRectF(-5, -4, 10, 9), 3, 3);
    stroke(p, SKIN_EDGE, 0.9);
    // Starts at 1 because the block's edge already marks the outer side of the first finger. The
    // three lines fall at x -2.5, 0 and 2.5 and divide the width of 10 into four equal fingers.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(-5 + i * 2.5, -4), QPointF(-5 + i * 2.5, -0.5));
    p.drawPath(curve({-5, 1}, {-1, 2.5}, {1, -0.5}));
    p.restore();
}
// Unlike hand and fist this has fixed coordinates and fills the whole picture, so it can go
// straight into `still`. The cuff spans x 3.5 to 7 and ends exactly where the fist begins; moving
// one of them means moving the other.
void thumbsUp(QPainter& p) {
    fill(p, SKIN, SKIN_EDGE, 1.1);
    p.drawRoundedRect(QRectF(7, 10, 10, 10.5), 2.5, 2.5);
    QPainterPath thumb(QPointF(8, 11));
    thumb.lineTo(9.5, 4.5);
    thumb.quadTo(10.5, 2.5, 12, 3.5);
    thumb.quadTo(12.8, 4.3, 12.3, 6.5);
    thumb.lineTo(11.5, 10.5);
    thumb.closeSubpath();
    p.drawPath(thumb);
    stroke(p, SKIN_EDGE, 0.9);
    for (double y : {13.0, 15.5, 18.0})
        p.drawLine(QPointF(13, y), QPointF(17, y));
    fill(p, QColor(40, 110, 220));
    p.drawRect(QRectF(3.5, 10.5, 3.5, 10));
}
// The tail hangs below `r`, so the caller has to leave about 4 units under it: a body from y 2 to
// 18 has its tail tip at (4.5, 22). The callers place their text or heart by the body alone.
void bubble(QPainter& p, const QRectF& r, const QColor& c) {
    fill(p, c, c.darker(150), 1.1);
    QPainterPath b;
    b.addRoundedRect(r, 4, 4);
    QPainterPath tail(QPointF(r.left() + 4, r.bottom() - 1));
    tail.lineTo(r.left() + 2.5, r.bottom() + 4);
    tail.lineTo(r.left() + 8, r.bottom() - 1);
    tail.closeSubpath();
    // United into one path so that a single outline runs round body and tail. Drawn as two shapes,
    // the body's lower edge would cut the tail off. The tail starts 1 above the bottom edge so
    // that the two overlap.
    p.drawPath(b.united(tail));
}
// Puts three puffs on a flat base round `c`. The scale applies to offsets and radii but not to the
// outline, which stays 1 wide, so the small clouds under the rainbow have relatively thick edges.
// At scale 1 it spans 9.5 to either side, 7.5 up and 3 down.
void cloud(QPainter& p, QPointF c, const QColor& col, double s = 1) {
    fill(p, col, col.darker(140), 1);
    QPainterPath path;
    path.addEllipse(c + QPointF(-5.5 * s, -1 * s), 4 * s, 3.5 * s);
    path.addEllipse(c + QPointF(0, -3 * s), 5 * s, 4.5 * s);
    path.addEllipse(c + QPointF(5.5 * s, -0.5 * s), 4 * s, 3.5 * s);
    path.addRoundedRect(QRectF(c.x() - 9 * s, c.y() - 1 * s, 18 * s, 4 * s), 2 * s, 2 * s);
    // The parts overlap, and a QPainterPath uses the odd-even rule by default, under which an area
    // covered twice counts as a hole. simplified() merges them into one area, which also drops the
    // outlines that would cross the inside.
    p.drawPath(path.simplified());
}
// Draws the bare head, without ears or features. Callers choose the layering by order: the cat and
// the panda draw ears first so the head hides their bases, while the dog draws its ears afterwards
// so they hang over the cheeks.
void animalFace(QPainter& p, const QColor& fur, const QColor& edge) {
    fill(p, fur, edge, 1.1);
    p.drawEllipse(QRectF(3, 5, 18, 16));
}
// One flag switches several parts that have to agree. For a wilted flower the stalk bends over to
// (6, 9), so the bloom's centre moves to (6, 10.5), and stalk, leaf and centre turn brown. The
// petal colour is not switched; the caller passes a faded one itself.
void flower(QPainter& p, const QColor& petal, bool wilted) {
    stroke(p, wilted ? QColor(130, 110, 60) : GREEN, 1.8);
    if (wilted)
        p.drawPath(curve({12, 22}, {13, 10}, {6, 9}));
    else
        p.drawLine(QPointF(12, 22), QPointF(12, 11));
    fill(p, wilted ? QColor(150, 130, 70) : GREEN);
    p.drawEllipse(QRectF(wilted ? 12 : 12.5, 15, 5.5, 2.6));
    const QPointF c = wilted ? QPointF(6, 10.5) : QPointF(12, 7.5);
    fill(p, petal, petal.darker(150), 0.9);
    for (int i = 0; i < 5; ++i) {
        // Five petals stand 72 degrees apart on a circle of radius 3.2. The wilted bloom is turned
        // by 0.9 radians, about 52 degrees, so its first petal sits near (8.0, 13.0) rather than
        // straight to the right of the centre.
        const double a = i * 2 * M_PI / 5 + (wilted ? 0.9 : 0);
        p.drawEllipse(c + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 3, 3);
    }
    // The centre goes on after the petals, whose inner ends almost meet, and covers the place
    // where their outlines crowd together.
    fill(p, wilted ? QColor(120, 90, 40) : QColor(255, 210, 60));
    p.drawEllipse(c, 2, 2);
}
void rose(QPainter& p) {
    stroke(p, GREEN, 1.8);
    p.drawPath(curve({12, 23}, {11, 17}, {12, 12}));
    fill(p, GREEN, QColor(30, 100, 30), 0.8);
    // A leaf is two curves between the same end points, one bulging up and one down, joined into a
    // single area. If an end point is changed in one curve it must be changed in the other, or the
    // leaf no longer closes to a tip.
    p.drawPath(curve({11.7, 18}, {6, 14.5}, {5.5, 17.5}).united(curve({11.7, 18}, {8, 20}, {5.5, 17.5})));
    p.drawPath(curve({12, 16}, {17, 12.5}, {18, 15}).united(curve({12, 16}, {16, 17.5}, {18, 15})));
    // The bloom: a cup of petals with a spiral heart.
    fill(p, RED, QColor(140, 10, 20), 1);
    // Runs down round the cup to (12, 12.8), up to the right rim and back over the top, with peaks
    // at (14.5, 3.5) and (9.5, 3.5). It ends on its starting point, so the outline is complete
    // without closeSubpath. The cup reaches below the stalk's end at (12, 12) and hides it.
    QPainterPath bloom(QPointF(6.5, 5.5));
    bloom.quadTo(7, 12.5, 12, 12.8);
    bloom.quadTo(17, 12.5, 17.5, 5.5);
    bloom.quadTo(15, 7.5, 14.5, 3.5);
    bloom.quadTo(12, 6, 9.5, 3.5);
    bloom.quadTo(9, 7.5, 6.5, 5.5);
    p.drawPath(bloom);
    stroke(p, QColor(140, 10, 20), 1);
    p.drawPath(curve({9, 7}, {12, 11}, {15, 7}));
    p.drawPath(curve({10.5, 6}, {12, 8.5}, {13.5, 6}));
}
// Draws a stick figure from line segments, with no joints or body of its own: the caller lists
// trunk, arms and legs, and must give touching segments the same end point. The order of the limbs
// does not matter because they share one colour with the head.
void figure(QPainter& p, const QList<QLineF>& limbs, QPointF headAt, const QColor& c) {
    fill(p, c);
    p.drawEllipse(headAt, 2.6, 2.6);
    stroke(p, c, 2.2);
    for (const QLineF& l : limbs)
        p.drawLine(l);
}
// `base` is the point the glass turns about, not its foot: the drink reaches 6 above it and 5
// below, and the froth sits on top from 6 to 9 above. A positive tilt turns clockwise on screen.
// save and restore keep the turn from reaching the next glass.
void glass(QPainter& p, QPointF base, double tilt, const QColor& drink) {
    p.save();
    p.translate(base);
    p.rotate(tilt);
    fill(p, drink, drink.darker(150), 0.9);
    p.drawPolygon(poly({{-3.5, -6}, {3.5, -6}, {2.6, 5}, {-2.6, 5}}));
    fill(p, WHITE, QColor(190, 190, 190), 0.8);
    p.drawRect(QRectF(-3.5, -9, 7, 3));
    p.restore();
}
void letterBadge(QPainter& p, const QString& s, const QColor& c) {
    fill(p, c, c.darker(150), 1.2);
    p.drawRoundedRect(QRectF(1.5, 4.5, 21, 15), 4, 4);
    text(p, QRectF(1.5, 4.5, 21, 15), s, WHITE, 10.5);
}

// Gives access to the table of named pictures. The function-local static is filled on the first
// call, and C++ makes that initialisation happen once even if several threads arrive together.
// Later calls just return the same table.
const QHash<QString, Draw>& ordinary() {
    static const QHash<QString, Draw> table = [] {
        // Names are compared as exact strings. QString reads these literals as UTF-8, so the
        // source has to stay in that encoding for a lookup to match. Assigning to a name that is
        // already present would silently replace the earlier picture.
        QHash<QString, Draw> t;
        // Faces: what the face does is the name.
        t["开心"] = face(Eyes::Happy, Mouth::Smile, [](QPainter& p) { blush(p, 90); });
        // Paired details are mirrored about the middle line x = 12, so the two x values add up to
        // 24, here 3.6 and 20.4. The same check works for most of the symmetrical pictures below.
        t["大笑"] = face(Eyes::Closed, Mouth::Laugh, [](QPainter& p) {
            drop(p, {3.6, 9.5}, 1.2);
            drop(p, {20.4, 9.5}, 1.2);
        });
        t["微笑"] = face(Eyes::Dots, Mouth::Small);
        t["呲牙"] = face(Eyes::Dots, Mouth::Grin);
        t["害羞"] = face(Eyes::Down, Mouth::Small, [](QPainter& p) { blush(p, 220); });
        // The skin comes after the extra part, so a tinted face that needs no extra has to pass {}
        // in that place, as the angry one does.
        t["脸红"] = face(
            Eyes::Dots, Mouth::Flat, [](QPainter& p) { blush(p, 255); }, QColor(255, 170, 120));
        t["眨眼"] = face(Eyes::Wink, Mouth::Smile);
        t["鬼脸"] = face(Eyes::Wink, Mouth::Tongue);
        t["得意"] = face(Eyes::Half, Mouth::Smirk);
        // The lenses are opaque and cover whatever the eyes have drawn between y 7.2 and 12. The
        // bar across the top joins both lenses and runs on to x 2.5 and 21.5 as the arms. The
        // glints come last, or the lenses would hide them.
        t["酷毙"] = face(Eyes::Lines, Mouth::Smirk, [](QPainter& p) {
            fill(p, QColor(25, 25, 35));
            p.drawRoundedRect(QRectF(4.2, 7.2, 7.2, 4.8), 2, 2);
            p.drawRoundedRect(QRectF(12.6, 7.2, 7.2, 4.8), 2, 2);
            stroke(p, QColor(25, 25, 35), 1.3);
            p.drawLine(QPointF(2.5, 8), QPointF(21.5, 8));
            fill(p, QColor(255, 255, 255, 170));
            p.drawRect(QRectF(5.5, 8.3, 2, 1));
            p.drawRect(QRectF(13.9, 8.3, 2, 1));
        });
        t["发呆"] = face(Eyes::Big, Mouth::Flat);
        t["无语"] = face(Eyes::Lines, Mouth::Flat, [](QPainter& p) {
            fill(p, INK);
            for (double x : {15.0, 17.5, 20.0})
                p.drawEllipse(QPointF(x, 3.5), 0.9, 0.9);
        });
        t["疑惑"] = face(Eyes::Dots, Mouth::Wavy, [](QPainter& p) {
            stroke(p, INK, 1.3);
            p.drawPath(curve({13.5, 5.5}, {16, 3.5}, {18.5, 5}));
            text(p, QRectF(15, -2, 10, 12), "?", QColor(40, 110, 220), 10);
        });
        // The large ellipse is the thought and the small one the trail leading back to the head.
        // They sit in the upper right corner, partly off the face, and being white with a grey
        // edge they stand out from both skin and background.
        t["思考"] = face(Eyes::Up, Mouth::Flat, [](QPainter& p) {
            fill(p, WHITE, QColor(120, 120, 120), 0.8);
            p.drawEllipse(QPointF(19.5, 4.5), 3.6, 3);
            p.drawEllipse(QPointF(16, 8.8), 1, 1);
        });
        t["惊讶"] = face(Eyes::Big, Mouth::O, [](QPainter& p) {
            stroke(p, INK, 1.2);
            p.drawPath(curve({5.5, 5}, {8, 3.4}, {10.5, 5}));
            p.drawPath(curve({13.5, 5}, {16, 3.4}, {18.5, 5}));
        });
        t["吃惊"] =
            face(Eyes::Big, Mouth::BigO, [](QPainter& p) { text(p, QRectF(16, -1, 9, 11), "!", RED, 11); });
        // Gives both an extra and a skin: the pale blue replaces the usual colour, and face then
        // derives a bluish edge from it.
        t["害怕"] = face(
            Eyes::Big, Mouth::Wavy,
            [](QPainter& p) {
                stroke(p, QColor(70, 90, 200), 1);
                for (double x : {7.0, 10.0, 13.0, 16.0})
                    p.drawLine(QPointF(x, 3), QPointF(x, 6));
            },
            QColor(200, 215, 255));
        // The curves lie at the very sides and their middle points even pass the 0 to 24 range, at
        // -0.6 and 24.6, to leave room for the head between them. A caller that clips tightly to
        // that range can lose a sliver of them.
        t["发抖"] = face(Eyes::Big, Mouth::Teeth, [](QPainter& p) {
            stroke(p, QColor(70, 90, 200), 1.2);
            p.drawPath(curve({0.6, 8}, {-0.6, 12}, {0.6, 16}));
            p.drawPath(curve({23.4, 8}, {24.6, 12}, {23.4, 16}));
        });
        t["冒汗"] = face(Eyes::Dots, Mouth::Flat, [](QPainter& p) { drop(p, {18.5, 2.5}, 2.2); });
        t["尴尬"] = face(Eyes::Lines, Mouth::Teeth, [](QPainter& p) {
            drop(p, {19, 3}, 1.8);
            blush(p, 110);
        });
        t["难过"] = face(Eyes::Sad, Mouth::Frown);
        t["伤心"] = face(Eyes::Sad, Mouth::Frown, [](QPainter& p) { drop(p, {7.5, 12}, 1.5); });
        // Each stream of tears is one column with rounded ends, 2.8 wide and 12 high. The columns
        // go on after eyes and mouth and so run over the whole lower face, down to y 22.5.
        t["大哭"] = face(Eyes::Closed, Mouth::Shout, [](QPainter& p) {
            fill(p, TEAR);
            p.drawRoundedRect(QRectF(5.5, 10.5, 2.8, 12), 1.4, 1.4);
            p.drawRoundedRect(QRectF(15.7, 10.5, 2.8, 12), 1.4, 1.4);
        });
        t["流泪"] = face(Eyes::Dots, Mouth::Frown, [](QPainter& p) {
            drop(p, {7.5, 12.3}, 1.4);
            drop(p, {16.5, 12.3}, 1.4);
        });
        t["委屈"] = face(Eyes::Shiny, Mouth::Pout, [](QPainter& p) { drop(p, {5.5, 12.5}, 1.2); });
        t["可怜"] = face(Eyes::Shiny, Mouth::Small, [](QPainter& p) {
            stroke(p, INK, 1.2);
            p.drawLine(QPointF(5.5, 5.8), QPointF(9.5, 4.5));
            p.drawLine(QPointF(18.5, 5.8), QPointF(14.5, 4.5));
        });
        t["生气"] = face(Eyes::Angry, Mouth::Frown, {}, QColor(255, 150, 60));
        // The mark at the temple is three short strokes that share the end point (19, 4.5). If the
        // mark is moved, that point has to move in all three lines.
        t["愤怒"] = face(
            Eyes::Angry, Mouth::Teeth,
            [](QPainter& p) {
                stroke(p, QColor(120, 0, 0), 1.5);
                p.drawLine(QPointF(17, 2.5), QPointF(19, 4.5));
                p.drawLine(QPointF(21, 2.5), QPointF(19, 4.5));
                p.drawLine(QPointF(17, 6.5), QPointF(19, 4.5));
            },
            QColor(240, 70, 50));
        // The hair goes into `under`, so the head drawn next covers its roots. SKIN is spelled out
        // because the fifth argument cannot be given without the fourth; being equal to the
        // default, it still gets the standard edge.
        t["抓狂"] = face(Eyes::X, Mouth::Teeth, {}, SKIN, [](QPainter& p) {
            stroke(p, INK, 1.3);
            // The tips are pushed 2 left for even i and 2 right for odd i, so neighbours cross and
            // look tangled. Strand 0 goes from x 4 to 1, strand 1 from 6.7 to 7.9 and strand 2
            // from 9.4 to 6.8, crossing strand 1.
            for (int i = 0; i < 7; ++i)
                p.drawLine(QPointF(4 + i * 2.7, 4), QPointF(3 + i * 2.9 + (i % 2 ? 2 : -2), 0.3));
        });
        t["咆哮"] = face(Eyes::Angry, Mouth::Shout, [](QPainter& p) {
            stroke(p, RED, 1.2);
            p.drawLine(QPointF(21, 14), QPointF(23.5, 13));
            p.drawLine(QPointF(21, 17), QPointF(23.5, 18));
            p.drawLine(QPointF(3, 14), QPointF(0.5, 13));
            p.drawLine(QPointF(3, 17), QPointF(0.5, 18));
        });
        t["无聊"] = face(Eyes::Half, Mouth::Flat, [](QPainter& p) {
            stroke(p, INK, 1);
            p.drawLine(QPointF(16, 18.5), QPointF(19, 18));
        });
        t["困了"] = face(Eyes::Half, Mouth::Small,
                         [](QPainter& p) { text(p, QRectF(15, -1, 9, 10), "z", QColor(40, 110, 220), 9); });
        t["睡觉"] = face(Eyes::Closed, Mouth::O, [](QPainter& p) {
            text(p, QRectF(13, -2, 7, 9), "Z", QColor(40, 110, 220), 8);
            text(p, QRectF(17.5, 2, 7, 8), "z", QColor(40, 110, 220), 7);
        });
        // The bubble has an alpha of 220 out of 255, so a little of the face shows through it.
        t["打盹"] = face(Eyes::Closed, Mouth::Small, [](QPainter& p) {
            fill(p, QColor(170, 215, 255, 220), QColor(80, 150, 230), 0.8);
            p.drawEllipse(QPointF(16, 13.3), 3, 3);
        });
        t["哈欠"] = face(Eyes::Closed, Mouth::BigO, [](QPainter& p) { drop(p, {4.5, 9}, 1); });
        t["生病"] = face(
            Eyes::Sad, Mouth::Flat,
            [](QPainter& p) {
                // The grey line is the whole thermometer and the red one is laid over its outer
                // end. At x 19.5 the grey line is at y 19.95, so the red start (19.5, 20) lies on
                // it; changing the slope of one means changing the other.
                stroke(p, QColor(150, 150, 150), 1.8);
                p.drawLine(QPointF(12, 16), QPointF(21.5, 21));
                stroke(p, RED, 1.8);
                p.drawLine(QPointF(19.5, 20), QPointF(21.5, 21));
            },
            QColor(200, 225, 140));
        t["晕倒"] = face(Eyes::Spiral, Mouth::Wavy, [](QPainter& p) {
            fill(p, QColor(255, 200, 0), QColor(180, 120, 0), 0.6);
            p.drawPath(star({4, 3.5}, 2.6, 1.1));
            p.drawPath(star({20, 3.5}, 2.6, 1.1));
        });
        t["头疼"] = face(Eyes::Sad, Mouth::Frown, [](QPainter& p) {
            fill(p, WHITE, QColor(170, 170, 170), 0.8);
            p.drawRoundedRect(QRectF(2.5, 3.2, 19, 3.4), 1, 1);
            fill(p, RED);
            p.drawRect(QRectF(14, 3.5, 3, 2.8));
        });
        // The mask covers the mouth area because extras follow the mouth. Its straps start exactly
        // on the mask's sides, x 5.5 and 18.5, and rise to the edge of the head.
        t["感冒"] = face(Eyes::Half, Mouth::Flat, [](QPainter& p) {
            fill(p, WHITE, QColor(150, 170, 190), 0.9);
            p.drawRoundedRect(QRectF(5.5, 12.5, 13, 7.5), 2.5, 2.5);
            stroke(p, QColor(150, 170, 190), 0.8);
            p.drawLine(QPointF(5.5, 14), QPointF(2.2, 12));
            p.drawLine(QPointF(18.5, 14), QPointF(21.8, 12));
            p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
            p.drawLine(QPointF(7.5, 17.5), QPointF(16.5, 17.5));
        });
        t["呕吐"] = face(
            Eyes::X, Mouth::O,
            [](QPainter& p) {
                fill(p, QColor(110, 190, 40), QColor(60, 120, 20), 0.8);
                // The last curve returns to the starting point (10, 17.5), which closes the shape.
                // The straight top edge, 4 wide, is the part that sits at the mouth.
                QPainterPath spill(QPointF(10, 17.5));
                spill.lineTo(14, 17.5);
                spill.quadTo(17, 23.5, 12, 23.5);
                spill.quadTo(7, 23.5, 10, 17.5);
                p.drawPath(spill);
            },
            QColor(175, 220, 110));
        // Effort and school.
        t["加油"] = still([](QPainter& p) {
            // At scale 1.25 the fist covers y 7 to 18.25, outline apart, which leaves the strip
            // above 6 free for the rays and the strip below 21 for the two strokes underneath.
            fist(p, {12, 12}, 1.25);
            stroke(p, QColor(255, 120, 0), 1.4);
            p.drawLine(QPointF(4, 4), QPointF(6, 6));
            p.drawLine(QPointF(12, 1.5), QPointF(12, 4));
            p.drawLine(QPointF(20, 4), QPointF(18, 6));
            stroke(p, QColor(255, 120, 0), 1.6);
            p.drawLine(QPointF(9, 21), QPointF(9, 23.5));
            p.drawLine(QPointF(15, 21), QPointF(15, 23.5));
        });
        t["奋斗"] = face(Eyes::Angry, Mouth::Flat, [](QPainter& p) {
            fill(p, RED);
            p.drawRect(QRectF(2.5, 3.5, 19, 3));
            p.drawPolygon(poly({{20, 5}, {23.5, 3}, {23.5, 8}}));
            fill(p, WHITE);
            p.drawEllipse(QPointF(12, 5), 1.1, 1.1);
        });
        t["努力"] = face(Eyes::Lines, Mouth::Teeth, [](QPainter& p) {
            drop(p, {19, 2}, 1.8);
            drop(p, {4.5, 3}, 1.4);
        });
        // Draws its face by calling head, eyes and mouth directly rather than through face. That
        // leaves out the blink flag, so this picture hops like an object. The cap comes after the
        // face because it lies over the top of the head.
        t["学习"] = still([](QPainter& p) {
            head(p);
            eyes(p, Eyes::Dots);
            mouth(p, Mouth::Small);
            fill(p, QColor(30, 30, 40));
            p.drawPolygon(poly({{12, -0.5}, {23.5, 3.5}, {12, 7.5}, {0.5, 3.5}}));
            stroke(p, QColor(255, 200, 0), 1.1);
            p.drawLine(QPointF(20, 4), QPointF(20, 9.5));
        });
        // The blue cover is drawn first and is larger than the pages, so it stays visible as a rim
        // below and beside them. The pages are mirror images on either side of x 12, with a gap of
        // 1 for the fold.
        t["读书"] = still([](QPainter& p) {
            fill(p, QColor(40, 110, 220), QColor(20, 60, 140), 1);
            p.drawPolygon(poly({{1.5, 6}, {12, 8}, {22.5, 6}, {22.5, 20}, {12, 22}, {1.5, 20}}));
            fill(p, WHITE, QColor(150, 150, 150), 0.8);
            p.drawPolygon(poly({{3, 5}, {11.5, 7}, {11.5, 20}, {3, 18.5}}));
            p.drawPolygon(poly({{21, 5}, {12.5, 7}, {12.5, 20}, {21, 18.5}}));
            stroke(p, QColor(150, 150, 150), 0.8);
            // Each line drops by 1 towards the fold, following the slant of the page's top edge.
            // For y 10 the left line goes from (4.5, 9) to (10, 10) and its mirror image from
            // (19.5, 9) to (14, 10).
            for (double y : {10.0, 12.5, 15.0}) {
                p.drawLine(QPointF(4.5, y - 1), QPointF(10, y));
                p.drawLine(QPointF(19.5, y - 1), QPointF(14, y));
            }
        });
        t["写字"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(150, 150, 150), 1);
            p.drawRect(QRectF(2, 3, 15, 19));
            stroke(p, QColor(40, 110, 220), 1);
            for (double y : {7.5, 11.0, 14.5})
                p.drawLine(QPointF(4.5, y), QPointF(14.5, y));
            p.save();
            // The pen is built upright round this point and then turned, which keeps barrel and
            // tip in line. Its tip, 5.5 below the origin, ends up near (13.8, 18.5) after the 35
            // degree turn and so touches the paper.
            p.translate(17, 14);
            p.rotate(35);
            fill(p, QColor(255, 190, 30), QColor(170, 110, 0), 0.8);
            p.drawRect(QRectF(-1.8, -10, 3.6, 12));
            fill(p, QColor(250, 220, 170));
            p.drawPolygon(poly({{-1.8, 2}, {1.8, 2}, {0, 5.5}}));
            p.restore();
        });
        t["举手"] = still([](QPainter& p) {
            hand(p, {11, 10}, 1.35);
            fill(p, QColor(40, 110, 220));
            p.drawRect(QRectF(7, 19.5, 8.5, 4));
        });
        t["提问"] = still([](QPainter& p) {
            // Bubble and text get the same rectangle, which leaves the tail out of the text's
            // area. If the bubble is resized, the text rectangle must follow.
            bubble(p, QRectF(2, 2, 20, 16), QColor(255, 170, 40));
            text(p, QRectF(2, 2, 20, 16), "?", WHITE, 14);
        });
        t["回答"] = still([](QPainter& p) {
            bubble(p, QRectF(2, 2, 20, 16), QColor(60, 170, 90));
            text(p, QRectF(2, 2, 20, 16), "!", WHITE, 14);
        });
        t["思索"] = face(Eyes::Up, Mouth::Small, [](QPainter& p) {
            fist(p, {16.5, 19.5}, 0.7);
            text(p, QRectF(15, -2, 10, 11), "?", QColor(120, 80, 200), 9);
        });
        // Hands.
        t["点赞"] = still(thumbsUp);
        t["鼓掌"] = still([](QPainter& p) {
            p.save();
            p.translate(9, 13);
            p.rotate(-20);
            // The hand is already placed and turned by the outer transform, so it is asked for at
            // {0, 0}; its own move and scale then add to the transform in force. Each side has its
            // own save and restore, or the second hand would be turned relative to the first.
            hand(p, {0, 0}, 1.05);
            p.restore();
            p.save();
            p.translate(15, 13);
            p.rotate(20);
            hand(p, {0, 0}, 1.05);
            p.restore();
            stroke(p, QColor(255, 150, 0), 1.2);
            p.drawLine(QPointF(12, 1), QPointF(12, 3.5));
            p.drawLine(QPointF(6, 2), QPointF(7.5, 4));
            p.drawLine(QPointF(18, 2), QPointF(16.5, 4));
        });
        // The joined hands reach from x 5 to 19 and overlap each sleeve by 0.5. Since they are
        // drawn after the sleeves, the overlap hides the join.
        t["握手"] = still([](QPainter& p) {
            fill(p, QColor(40, 110, 220));
            p.drawRect(QRectF(0.5, 9, 5, 7));
            fill(p, QColor(230, 80, 60));
            p.drawRect(QRectF(18.5, 9, 5, 7));
            fill(p, SKIN, SKIN_EDGE, 1);
            p.drawRoundedRect(QRectF(5, 8.5, 14, 8), 3.5, 3.5);
            stroke(p, SKIN_EDGE, 0.9);
            for (double x : {9.0, 12.0, 15.0})
                p.drawLine(QPointF(x, 9), QPointF(x - 1.5, 16));
        });
        t["拥抱"] = face(Eyes::Happy, Mouth::Smile, [](QPainter& p) {
            hand(p, {3, 17}, 0.6);
            hand(p, {21, 17}, 0.6);
            fill(p, QColor(255, 80, 110));
            p.drawPath(heartPath({12, 3}, 2.4));
        });
        t["挥手"] = still([](QPainter& p) {
            p.save();
            p.translate(12, 13);
            p.rotate(-18);
            hand(p, {0, 0}, 1.3);
            p.restore();
            stroke(p, QColor(40, 110, 220), 1.2);
            p.drawPath(curve({1.5, 7}, {0.5, 11}, {2, 14}));
            p.drawPath(curve({21.5, 4}, {23.5, 7}, {22.5, 11}));
        });
        t["再见"] = face(Eyes::Happy, Mouth::Small, [](QPainter& p) {
            hand(p, {20, 15}, 0.75);
            stroke(p, QColor(40, 110, 220), 1);
            p.drawPath(curve({23, 6}, {24.5, 8.5}, {23.5, 11}));
        });
        t["你好"] = still([](QPainter& p) {
            bubble(p, QRectF(1, 2.5, 22, 15), QColor(40, 150, 230));
            text(p, QRectF(1, 2.5, 22, 15), "Hi", WHITE, 10);
        });
        t["谢谢"] = still([](QPainter& p) {
            bubble(p, QRectF(1, 2.5, 22, 16), QColor(255, 230, 235));
            fill(p, QColor(240, 60, 100));
            p.drawPath(heartPath({12, 10}, 4.5));
        });
        t["抱歉"] = face(Eyes::Down, Mouth::Frown, [](QPainter& p) {
            drop(p, {19.5, 3}, 1.8);
            stroke(p, INK, 1.2);
            p.drawLine(QPointF(5.5, 6.5), QPointF(9.5, 5.2));
            p.drawLine(QPointF(18.5, 6.5), QPointF(14.5, 5.2));
        });
        t["拜托"] = still([](QPainter& p) {
            // Two palms pressed together, fingers up, in their sleeves.
            fill(p, QColor(60, 120, 210));
            p.drawRect(QRectF(6.5, 18.5, 11, 5));
            fill(p, SKIN, SKIN_EDGE, 1);
            // The left palm, mirrored below about x 12: 9.5 pairs with 14.5, 8.5 with 15.5, 7 with
            // 17, 6.5 with 17.5 and 8 with 16. The closing line runs straight up the middle, so
            // the palms share that edge; a change to one outline has to be repeated in the other.
            QPainterPath left(QPointF(12, 2));
            left.quadTo(9.5, 2.5, 8.5, 8);
            left.lineTo(7, 14);
            left.quadTo(6.5, 17.5, 8, 19);
            left.lineTo(12, 19);
            left.closeSubpath();
            p.drawPath(left);
            QPainterPath right(QPointF(12, 2));
            right.quadTo(14.5, 2.5, 15.5, 8);
            right.lineTo(17, 14);
            right.quadTo(17.5, 17.5, 16, 19);
            right.lineTo(12, 19);
            right.closeSubpath();
            p.drawPath(right);
            stroke(p, SKIN_EDGE, 1);
            p.drawLine(QPointF(12, 2.5), QPointF(12, 18.5));
            p.drawPath(curve({8.2, 12}, {9.5, 13.5}, {11, 12.5}));
            p.drawPath(curve({15.8, 12}, {14.5, 13.5}, {13, 12.5}));
            stroke(p, QColor(255, 150, 0), 1.2);
            p.drawLine(QPointF(3.5, 5), QPointF(6, 7));
            p.drawLine(QPointF(20.5, 5), QPointF(18, 7));
            p.drawLine(QPointF(2.5, 10), QPointF(5.5, 10.5));
            p.drawLine(QPointF(21.5, 10), QPointF(18.5, 10.5));
        });
        t["胜利"] = still([](QPainter& p) {
            fill(p, SKIN, SKIN_EDGE, 1);
            // Each finger is tilted inside its own save and restore. The skin colours were set
            // before the first save, so they are back in force after each restore and the palm
            // needs no new fill.
            p.save();
            p.translate(10, 11);
            p.rotate(-14);
            p.drawRoundedRect(QRectF(-1.3, -9.5, 2.8, 11), 1.4, 1.4);
            p.restore();
            p.save();
            p.translate(14, 11);
            p.rotate(14);
            p.drawRoundedRect(QRectF(-1.3, -9.5, 2.8, 11), 1.4, 1.4);
            p.restore();
            // Drawn after the fingers to cover their lower ends, which reach down to about y 12.5
            // while the palm starts at 10.5.
            p.drawRoundedRect(QRectF(7, 10.5, 10, 10), 3, 3);
            stroke(p, SKIN_EDGE, 0.9);
            p.drawPath(curve({7, 15}, {10, 16}, {12, 13.5}));
        });
        t["拳头"] = still([](QPainter& p) { fist(p, {12, 12.5}, 1.6); });
        t["勾勾"] = still([](QPainter& p) {
            stroke(p, GREEN, 3.6);
            p.drawPolyline(poly({{3.5, 12.5}, {9.5, 19}, {21, 5.5}}));
        });
        t["敬礼"] = face(Eyes::Dots, Mouth::Smile, [](QPainter& p) {
            p.save();
            p.translate(19, 5);
            p.rotate(-55);
            fill(p, SKIN, SKIN_EDGE, 1);
            p.drawRoundedRect(QRectF(-2.5, -5, 5, 10), 2, 2);
            p.restore();
            fill(p, QColor(40, 80, 160));
            // Qt measures chord and arc angles in sixteenths of a degree, counter-clockwise from
            // three o'clock, so 0 and 180 * 16 give the upper half. The box runs from y 0.5 to
            // 9.5, which puts the flat edge of the cap at y 5.
            p.drawChord(QRectF(3, 0.5, 18, 9), 0, 180 * 16);
        });
        t["作揖"] = still([](QPainter& p) {
            fill(p, QColor(200, 40, 40));
            p.drawRect(QRectF(0.5, 12, 5, 9));
            p.drawRect(QRectF(18.5, 12, 5, 9));
            fill(p, SKIN, SKIN_EDGE, 1);
            p.drawRoundedRect(QRectF(5, 7, 14, 12), 5, 5);
            fist(p, {10.5, 13}, 0.8);
            stroke(p, SKIN_EDGE, 1);
            p.drawPath(curve({15, 7.5}, {17.5, 13}, {15, 18.5}));
        });
        t["飞吻"] = face(Eyes::Wink, Mouth::Pout, [](QPainter& p) {
            fill(p, QColor(240, 50, 90));
            p.drawPath(heartPath({19.5, 15}, 2.8));
        });
        t["亲亲"] = still([](QPainter& p) {
            fill(p, QColor(225, 30, 70), QColor(140, 10, 40), 1);
            // The upper lip returns to its start with a straight line at y 12, and the lower lip
            // begins at 12.6. The small gap between the two makes the line of the mouth.
            QPainterPath upper(QPointF(2, 12));
            upper.quadTo(6, 5, 12, 9);
            upper.quadTo(18, 5, 22, 12);
            upper.lineTo(2, 12);
            p.drawPath(upper);
            QPainterPath lower(QPointF(2, 12.6));
            lower.quadTo(12, 23, 22, 12.6);
            lower.closeSubpath();
            p.drawPath(lower);
        });
        t["爱心"] = still([](QPainter& p) {
            fill(p, QColor(235, 40, 80), QColor(150, 10, 40), 1);
            p.drawPath(heartPath({12, 11.5}, 9));
        });
        t["心碎"] = still([](QPainter& p) {
            fill(p, QColor(235, 40, 80), QColor(150, 10, 40), 1);
            // The heart is cut into two halves along one zigzag. Both halves come from the same
            // path and the same cutting shape, so their torn edges match exactly.
            const QPainterPath whole = heartPath({12, 11.5}, 9);
            QPainterPath left;
            // This polygon covers everything left of the crack. The crack itself is the run (13,
            // 0), (10, 7), (14, 12), (10.5, 24); the points at x 0 merely close the area well
            // outside the heart.
            left.addPolygon(poly({{0, 0}, {13, 0}, {10, 7}, {14, 12}, {10.5, 24}, {0, 24}}));
            p.save();
            // The cutting is done in the heart's own coordinates and the painter then moves each
            // piece, so the shift does not disturb the cut. With -1.2 here and +1.2 for the other
            // half the crack opens by 2.4, and the right half also sinks by 0.5.
            p.translate(-1.2, 0);
            p.drawPath(whole.intersected(left));
            p.restore();
            p.save();
            p.translate(1.2, 0.5);
            QPainterPath right;
            right.addRect(QRectF(0, 0, 24, 24));
            p.drawPath(whole.subtracted(left).intersected(right));
            p.restore();
        });
        t["玫瑰"] = still(rose);
        t["凋谢"] = still([](QPainter& p) { flower(p, QColor(170, 120, 110), true); });
        // Things and food.
        t["礼物"] = still([](QPainter& p) {
            // The lid is 1 wider than the box on each side and overlaps its top by 1, from y 10 to
            // 11. The ribbon follows both so that it runs unbroken from lid to floor, and its
            // centre at x 12 is where the bow's two loops start.
            fill(p, QColor(230, 50, 60), QColor(140, 20, 30), 1);
            p.drawRect(QRectF(3, 10, 18, 12));
            p.drawRect(QRectF(2, 7, 20, 4));
            fill(p, QColor(255, 210, 40));
            p.drawRect(QRectF(10.5, 7, 3, 15));
            stroke(p, QColor(255, 210, 40), 1.8);
            p.drawPath(curve({12, 7}, {6, 0}, {7, 6.5}));
            p.drawPath(curve({12, 7}, {18, 0}, {17, 6.5}));
        });
        t["蛋糕"] = still([](QPainter& p) {
            fill(p, QColor(250, 200, 220), QColor(190, 100, 130), 1);
            p.drawRoundedRect(QRectF(3, 12, 18, 10), 2, 2);
            fill(p, WHITE);
            p.drawRect(QRectF(3.5, 12.5, 17, 2.5));
            // The candle ends at y 12, exactly on the cake's top edge, and the flame's lower end
            // at 5.8 overlaps the candle's top at 5.5.
            fill(p, QColor(90, 160, 240));
            p.drawRect(QRectF(11, 5.5, 2, 6.5));
            fill(p, QColor(255, 150, 0));
            p.drawEllipse(QPointF(12, 3.8), 1.4, 2);
            fill(p, RED);
            for (double x : {6.5, 12.0, 17.5})
                p.drawEllipse(QPointF(x, 18), 1.4, 1.4);
        });
        t["咖啡"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(140, 140, 140), 1.1);
            p.drawRoundedRect(QRectF(3.5, 10, 13, 11), 2, 2);
            stroke(p, QColor(140, 140, 140), 1.6);
            p.drawEllipse(QRectF(15, 12, 5.5, 5.5));
            fill(p, QColor(110, 60, 30));
            p.drawRect(QRectF(4.5, 10.8, 11, 2.4));
            stroke(p, QColor(150, 150, 150), 1.1);
            p.drawPath(curve({8, 8}, {6.5, 5}, {8.5, 2}));
            p.drawPath(curve({12, 8}, {10.5, 5}, {12.5, 2}));
        });
        t["奶茶"] = still([](QPainter& p) {
            fill(p, QColor(215, 170, 120), QColor(130, 90, 50), 1);
            p.drawPolygon(poly({{5, 7}, {19, 7}, {17, 22.5}, {7, 22.5}}));
            fill(p, WHITE, QColor(160, 160, 160), 0.8);
            p.drawRect(QRectF(4, 5.5, 16, 2.5));
            stroke(p, QColor(230, 60, 90), 1.8);
            p.drawLine(QPointF(14, 6), QPointF(17, 0.5));
            fill(p, QColor(50, 30, 20));
            for (const QPointF c : {QPointF(9, 20), QPointF(12, 20.5), QPointF(15, 20), QPointF(10.5, 17.5),
                                    QPointF(13.5, 17.5)})
                p.drawEllipse(c, 1.2, 1.2);
        });
        t["西瓜"] = still([](QPainter& p) {
            fill(p, GREEN, QColor(30, 100, 30), 1);
            // A start of 180 degrees with a span of 180 gives the lower half. Rind and flesh have
            // boxes with the same centre, (12, 9.5), so their flat edges lie on one line and the
            // radii 10.5 and 8.5 leave a rind 2 thick all the way round.
            p.drawChord(QRectF(1.5, -1, 21, 21), 180 * 16, 180 * 16);
            fill(p, QColor(240, 60, 70));
            p.drawChord(QRectF(3.5, 1, 17, 17), 180 * 16, 180 * 16);
            fill(p, INK);
            for (const QPointF c : {QPointF(8, 12), QPointF(12, 14), QPointF(16, 12)})
                p.drawEllipse(c, 0.9, 1.3);
        });
        t["苹果"] = still([](QPainter& p) {
            fill(p, RED, QColor(130, 10, 20), 1);
            QPainterPath a(QPointF(12, 7.5));
            a.cubicTo(18, 3.5, 23.5, 10, 18.5, 19);
            a.quadTo(15.5, 23.5, 12, 21.5);
            a.quadTo(8.5, 23.5, 5.5, 19);
            a.cubicTo(0.5, 10, 6, 3.5, 12, 7.5);
            p.drawPath(a);
            stroke(p, QColor(100, 60, 20), 1.6);
            p.drawLine(QPointF(12, 7.5), QPointF(13, 3));
            fill(p, GREEN);
            p.drawEllipse(QRectF(13.5, 1.5, 5, 2.6));
        });
        t["香蕉"] = still([](QPainter& p) {
            fill(p, QColor(250, 215, 40), QColor(170, 120, 0), 1.1);
            QPainterPath b(QPointF(4, 3));
            b.quadTo(5, 20, 22, 16);
            b.quadTo(9, 15, 7, 2.5);
            b.closeSubpath();
            p.drawPath(b);
            stroke(p, QColor(100, 70, 20), 1.6);
            p.drawLine(QPointF(5, 3), QPointF(5.2, 1));
        });
        t["米饭"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(190, 190, 190), 1);
            // The rice is a full ellipse from y 5 to 15. The bowl drawn next is the lower half of
            // a circle whose flat edge is at y 12, so it hides the bottom of the rice and leaves a
            // heap above the rim.
            p.drawEllipse(QRectF(3.5, 5, 17, 10));
            fill(p, QColor(60, 120, 200), QColor(30, 70, 140), 1);
            p.drawChord(QRectF(2, 2, 20, 20), 180 * 16, 180 * 16);
            fill(p, WHITE);
            p.drawRect(QRectF(9, 20, 6, 2.5));
        });
        t["面条"] = still([](QPainter& p) {
            // Chopsticks and noodles come before the bowl. The sticks end at y 13 and the bowl's
            // rim lies at 12.5, so their ends vanish behind it.
            stroke(p, QColor(120, 70, 30), 1.4);
            p.drawLine(QPointF(14, 1), QPointF(9, 13));
            p.drawLine(QPointF(18, 1.5), QPointF(11, 13));
            stroke(p, QColor(240, 200, 100), 1.3);
            for (double x : {8.0, 10.5, 13.0, 15.5})
                p.drawPath(curve({x, 12}, {x + 1.5, 9}, {x, 6.5}));
            fill(p, QColor(230, 60, 50), QColor(140, 30, 20), 1);
            p.drawChord(QRectF(2, 3, 20, 19), 180 * 16, 180 * 16);
        });
        t["月亮"] = still([](QPainter& p) {
            fill(p, QColor(255, 215, 60), QColor(190, 140, 0), 1);
            // The crescent is one disc minus a second one set up and to the right. Subtracting the
            // paths gives a single outline along both edges; painting a background-coloured disc
            // over the moon would spoil a transparent picture.
            QPainterPath moon;
            moon.addEllipse(QRectF(2.5, 2.5, 19, 19));
            QPainterPath bite;
            bite.addEllipse(QRectF(8.5, 0, 17, 17));
            p.drawPath(moon.subtracted(bite));
        });
        t["太阳"] = still([](QPainter& p) {
            stroke(p, QColor(255, 150, 0), 2);
            for (int i = 0; i < 8; ++i) {
                // Eight rays stand 45 degrees apart, each from radius 8 to 11. The disc has radius
                // 6.3, so a gap remains between it and the rays; for i 0 the ray runs from (20,
                // 12) to (23, 12).
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(12 + 8 * std::cos(a), 12 + 8 * std::sin(a)),
                           QPointF(12 + 11 * std::cos(a), 12 + 11 * std::sin(a)));
            }
            fill(p, QColor(255, 200, 30), QColor(230, 130, 0), 1.2);
            p.drawEllipse(QPointF(12, 12), 6.3, 6.3);
        });
        t["星星"] = still([](QPainter& p) {
            fill(p, QColor(255, 205, 30), QColor(200, 130, 0), 1.1);
            p.drawPath(star({12, 12.8}, 11, 4.6));
        });
        t["彩虹"] = still([](QPainter& p) {
            const QColor bands[] = {QColor(230, 40, 40), QColor(255, 150, 0),  QColor(255, 220, 0),
                                    QColor(60, 170, 60), QColor(40, 120, 230), QColor(130, 60, 200)};
            // The bands share the centre (12, 18), with radii 10.5, 8.9, 7.3, 5.7, 4.1 and 2.5.
            // The pen is 1.7 wide while the step is 1.6, so neighbours overlap slightly and no
            // background shows between them. The count 6 has to match the colours in `bands`.
            for (int i = 0; i < 6; ++i) {
                stroke(p, bands[i], 1.7);
                const double r = 10.5 - i * 1.6;
                p.drawArc(QRectF(12 - r, 18 - r, 2 * r, 2 * r), 0, 180 * 16);
            }
            // The clouds are drawn last to cover the ends of the outer bands, which stop on the
            // line y 18.
            cloud(p, {4, 19}, WHITE, 0.45);
            cloud(p, {20, 19}, WHITE, 0.45);
        });
        t["下雨"] = still([](QPainter& p) {
            cloud(p, {12, 9}, QColor(150, 160, 180));
            stroke(p, TEAR, 1.6);
            for (double x : {7.0, 12.0, 17.0})
                p.drawLine(QPointF(x, 15), QPointF(x - 2, 21));
        });
        t["闪电"] = still([](QPainter& p) {
            fill(p, QColor(255, 210, 0), QColor(200, 120, 0), 1.1);
            p.drawPolygon(poly({{14, 1}, {5, 13.5}, {11, 13.5}, {8.5, 23}, {19, 9.5}, {13, 9.5}, {16.5, 1}}));
        });
        t["雪花"] = still([](QPainter& p) {
            stroke(p, QColor(60, 150, 230), 1.6);
            // Six arms stand 60 degrees apart. Each has two twigs starting at radius 6.5 and
            // leaning 0.8 radians, about 46 degrees, to either side. For i 0 the arm ends at (22,
            // 12) and the twigs run from (18.5, 12) to about (20.6, 14.2) and (20.6, 9.8).
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3;
                const QPointF tip(12 + 10 * std::cos(a), 12 + 10 * std::sin(a));
                p.drawLine(QPointF(12, 12), tip);
                const QPointF mid(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a));
                p.drawLine(mid, mid + QPointF(3 * std::cos(a + 0.8), 3 * std::sin(a + 0.8)));
                p.drawLine(mid, mid + QPointF(3 * std::cos(a - 0.8), 3 * std::sin(a - 0.8)));
            }
        });
        t["白云"] = still([](QPainter& p) { cloud(p, {12, 13}, WHITE, 1.15); });
        t["大风"] = still([](QPainter& p) {
            stroke(p, QColor(90, 160, 220), 2);
            QPainterPath w(QPointF(2, 8));
            w.lineTo(15, 8);
            // arcTo takes whole degrees, unlike drawArc with its sixteenths. A start of -90 is the
            // lowest point of the box, (16, 8), level with the straight part, so the line runs
            // smoothly into a curl that turns upwards.
            w.arcTo(QRectF(13, 3, 6, 5), -90, 200);
            p.drawPath(w);
            QPainterPath w2(QPointF(2, 13));
            w2.lineTo(19, 13);
            // The mirror case: a start of 90 is the top of the box, (20, 13), again level with the
            // line, and the negative span runs clockwise so that this curl turns downwards.
            w2.arcTo(QRectF(17, 13, 6, 6), 90, -220);
            p.drawPath(w2);
            p.drawLine(QPointF(4, 18), QPointF(12, 18));
        });
        t["灯泡"] = still([](QPainter& p) {
            fill(p, QColor(255, 225, 60), QColor(200, 150, 0), 1.1);
            p.drawEllipse(QPointF(12, 9), 7, 7);
            p.drawRect(QRectF(9, 14, 6, 3));
            fill(p, QColor(150, 150, 160));
            p.drawRoundedRect(QRectF(8.8, 17, 6.4, 5), 1.5, 1.5);
            stroke(p, QColor(200, 120, 0), 1);
            p.drawPolyline(poly({{10, 14}, {10.5, 9}, {12, 11}, {13.5, 9}, {14, 14}}));
        });
        t["铅笔"] = still([](QPainter& p) {
            // The pencil is drawn upright round the origin and laid over at 45 degrees, with the
            // point near (4.9, 19.1). No save goes round it, so the turn, like the hop in `still`,
            // is still on the painter when the drawing returns.
            p.translate(12, 12);
            p.rotate(45);
            fill(p, QColor(255, 190, 30), QColor(170, 110, 0), 1);
            p.drawRect(QRectF(-3, -10, 6, 14));
            fill(p, PINK);
            p.drawRect(QRectF(-3, -12.5, 6, 2.5));
            fill(p, QColor(250, 220, 170), QColor(170, 110, 0), 0.8);
            p.drawPolygon(poly({{-3, 4}, {3, 4}, {0, 10}}));
            fill(p, INK);
            // The lead must fit inside the wooden cone. The cone narrows from a half width of 3 at
            // y 4 to 0 at y 10, so at y 8 it is 3 * 2 / 6 = 1, which is where the lead's corners
            // lie.
            p.drawPolygon(poly({{-1, 8}, {1, 8}, {0, 10}}));
        });
        t["书本"] = still([](QPainter& p) {
            fill(p, QColor(220, 60, 60), QColor(130, 30, 30), 1.1);
            p.drawRoundedRect(QRectF(4, 2, 16, 20), 1.5, 1.5);
            fill(p, QColor(150, 30, 30));
            p.drawRect(QRectF(4, 2, 3, 20));
            fill(p, WHITE);
            p.drawRect(QRectF(9.5, 6, 8, 4));
        });
        t["闹钟"] = still([](QPainter& p) {
            fill(p, QColor(230, 60, 50), QColor(140, 30, 20), 1);
            // The bells are drawn before the case, which covers their lower parts so that they
            // seem to sit behind it.
            p.drawEllipse(QPointF(5, 4.5), 3.2, 3.2);
            p.drawEllipse(QPointF(19, 4.5), 3.2, 3.2);
            p.drawEllipse(QPointF(12, 13), 9.5, 9.5);
            fill(p, WHITE);
            p.drawEllipse(QPointF(12, 13), 7, 7);
            stroke(p, INK, 1.5);
            p.drawLine(QPointF(12, 13), QPointF(12, 8));
            p.drawLine(QPointF(12, 13), QPointF(15.5, 15));
        });
        t["电话"] = still([](QPainter& p) {
            fill(p, QColor(60, 170, 80), QColor(30, 100, 40), 1);
            QPainterPath h(QPointF(4, 3));
            h.lineTo(8.5, 2.5);
            h.lineTo(10, 8);
            h.lineTo(7.5, 10);
            h.quadTo(10, 15, 14, 16.5);
            h.lineTo(16, 14);
            h.lineTo(21.5, 15.5);
            h.lineTo(21, 20.5);
            h.quadTo(6, 22, 3.5, 5);
            h.closeSubpath();
            p.drawPath(h);
        });
        t["电脑"] = still([](QPainter& p) {
            fill(p, QColor(70, 70, 80));
            p.drawRoundedRect(QRectF(1.5, 3, 21, 14), 1.5, 1.5);
            fill(p, QColor(80, 170, 240));
            p.drawRect(QRectF(3.5, 5, 17, 10));
            fill(p, QColor(120, 120, 130));
            p.drawRect(QRectF(10, 17, 4, 3));
            p.drawRoundedRect(QRectF(6, 20, 12, 2.5), 1, 1);
        });
        t["OK"] = still([](QPainter& p) { letterBadge(p, "OK", QColor(60, 170, 80)); });
        t["NO"] = still([](QPainter& p) {
            stroke(p, RED, 2.4);
            p.drawEllipse(QPointF(12, 12), 9.8, 9.8);
            // The bar runs at 45 degrees and ends about 9.6 from the centre. The ring's stroke
            // lies between 8.6 and 11, so both ends disappear inside it.
            p.drawLine(QPointF(5.2, 18.8), QPointF(18.8, 5.2));
            text(p, QRectF(2, 2, 20, 20), "NO", QColor(160, 20, 30), 8);
        });
        t["音乐"] = still([](QPainter& p) {
            fill(p, QColor(120, 60, 200));
            p.drawEllipse(QPointF(7, 18.5), 3.5, 2.8);
            p.drawEllipse(QPointF(17.5, 16), 3.5, 2.8);
            stroke(p, QColor(120, 60, 200), 1.8);
            p.drawLine(QPointF(10, 18), QPointF(10, 4.5));
            p.drawLine(QPointF(20.5, 15.5), QPointF(20.5, 2.5));
            fill(p, QColor(120, 60, 200));
            p.drawPolygon(poly({{10, 3.5}, {21.2, 1}, {21.2, 5}, {10, 7.5}}));
        });
        t["足球"] = still([](QPainter& p) {
            fill(p, WHITE, INK, 1.2);
            p.drawEllipse(QPointF(12, 12), 10, 10);
            // Builds a regular pentagon with `turn` as the direction of its first corner, measured
            // in radians from the right and growing clockwise on screen since y points down.
            const auto pentagon = [](QPointF c, double r, double turn) {
                QPainterPath path;
                for (int i = 0; i < 5; ++i) {
                    const double a = turn + i * 2 * M_PI / 5;
                    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                    // The first corner has to open the path with moveTo; with lineTo the path
                    // would start at its default point (0, 0) and drag a line in from there.
                    i ? path.lineTo(pt) : path.moveTo(pt);
                }
                path.closeSubpath();
                return path;
            };
            // Black patches: one in the middle, five cut by the ball's edge.
            QPainterPath ball;
            // The limit for the outer patches is 9.4: the ball's radius of 10 less half of its 1.2
            // wide outline. Patches clipped to it fill up to the outline and do not spill over it.
            ball.addEllipse(QPointF(12, 12), 9.4, 9.4);
            fill(p, INK);
            p.drawPath(pentagon({12, 12}, 3.8, -M_PI / 2));
            for (int i = 0; i < 5; ++i) {
                // The outer patches sit halfway between the corners of the middle one: those
                // corners start at -90 degrees, the patches at -54, both in steps of 72. Each
                // centre lies on the ball's rim, and the extra turn of 36 degrees makes one corner
                // point at the middle of the ball.
                const double a = -M_PI / 2 + M_PI / 5 + i * 2 * M_PI / 5;
                p.drawPath(pentagon({12 + 10 * std::cos(a), 12 + 10 * std::sin(a)}, 3.6, a + M_PI / 5)
                               .intersected(ball));
            }
            stroke(p, INK, 0.9);
            for (int i = 0; i < 5; ++i) {
                // The seams leave from the corners of the middle patch, so the angles have to
                // match those of that pentagon, and they start at its radius of 3.8. For i 0 the
                // seam runs from (12, 8.2) up to (12, 5).
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                p.drawLine(QPointF(12 + 3.8 * std::cos(a), 12 + 3.8 * std::sin(a)),
                           QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)));
            }
        });
        t["篮球"] = still([](QPainter& p) {
            fill(p, QColor(240, 130, 30), QColor(120, 50, 10), 1.2);
            p.drawEllipse(QPointF(12, 12), 10, 10);
            stroke(p, QColor(90, 40, 10), 1.1);
            p.drawLine(QPointF(2, 12), QPointF(22, 12));
            p.drawLine(QPointF(12, 2), QPointF(12, 22));
            p.drawPath(curve({5, 4.5}, {10, 12}, {5, 19.5}));
            p.drawPath(curve({19, 4.5}, {14, 12}, {19, 19.5}));
        });
        t["气球"] = still([](QPainter& p) {
            stroke(p, QColor(120, 120, 120), 1);
            // The string comes first so that balloon and knot cover its upper end at (12, 17).
            p.drawPath(curve({12, 17}, {9, 20}, {12.5, 23.5}));
            fill(p, QColor(240, 60, 90), QColor(150, 20, 50), 1);
            p.drawEllipse(QRectF(5, 1.5, 14, 15.5));
            p.drawPolygon(poly({{12, 16.5}, {10.5, 18.5}, {13.5, 18.5}}));
            fill(p, QColor(255, 255, 255, 170));
            p.drawEllipse(QRectF(8, 4.5, 3, 4));
        });
        t["铃铛"] = still([](QPainter& p) {
            fill(p, QColor(255, 200, 30), QColor(190, 120, 0), 1.1);
            QPainterPath b(QPointF(3, 18));
            b.quadTo(6, 16, 6, 10);
            b.quadTo(6, 3.5, 12, 3.5);
            b.quadTo(18, 3.5, 18, 10);
            b.quadTo(18, 16, 21, 18);
            b.closeSubpath();
            p.drawPath(b);
            p.drawEllipse(QPointF(12, 20), 2.4, 2.4);
            p.drawEllipse(QPointF(12, 2.5), 1.6, 1.6);
        });
        t["小猫"] = still([](QPainter& p) {
            // The ears use the same two colours that animalFace gets next, so once the head has
            // covered their lower corners they read as one piece with it.
            fill(p, QColor(250, 170, 70), QColor(170, 90, 20), 1.1);
            p.drawPolygon(poly({{3.5, 11}, {4.5, 1.5}, {11, 6.5}}));
            p.drawPolygon(poly({{20.5, 11}, {19.5, 1.5}, {13, 6.5}}));
            animalFace(p, QColor(250, 170, 70), QColor(170, 90, 20));
            fill(p, INK);
            p.drawEllipse(QPointF(8.5, 12), 1.3, 1.8);
            p.drawEllipse(QPointF(15.5, 12), 1.3, 1.8);
            fill(p, PINK);
            p.drawPolygon(poly({{10.8, 15}, {13.2, 15}, {12, 16.5}}));
            stroke(p, INK, 0.8);
            // The two whiskers on each side start at different heights, 15.5 and 17.5, but meet at
            // one point, (8, 16.5) on the left and (16, 16.5) on the right.
            for (double y : {15.5, 17.5}) {
                p.drawLine(QPointF(2, y), QPointF(8, 16.5));
                p.drawLine(QPointF(22, y), QPointF(16, 16.5));
            }
        });
        t["小狗"] = still([](QPainter& p) {
            animalFace(p, QColor(225, 180, 120), QColor(140, 100, 50));
            fill(p, QColor(130, 80, 40));
            p.drawEllipse(QRectF(0.5, 4, 6, 11));
            p.drawEllipse(QRectF(17.5, 4, 6, 11));
            fill(p, INK);
            p.drawEllipse(QPointF(9, 11), 1.3, 1.6);
            p.drawEllipse(QPointF(15, 11), 1.3, 1.6);
            fill(p, WHITE);
            p.drawEllipse(QRectF(8, 13.5, 8, 6));
            fill(p, INK);
            p.drawEllipse(QPointF(12, 14.8), 1.8, 1.3);
            fill(p, PINK);
            p.drawEllipse(QRectF(11, 17.5, 2.4, 3));
        });
        t["熊猫"] = still([](QPainter& p) {
            fill(p, QColor(30, 30, 30));
            p.drawEllipse(QPointF(5, 5), 3.5, 3.5);
            p.drawEllipse(QPointF(19, 5), 3.5, 3.5);
            animalFace(p, WHITE, QColor(60, 60, 60));
            fill(p, QColor(30, 30, 30));
            p.save();
            // drawEllipse can only draw ellipses with level axes, so each eye patch is drawn at
            // the origin of a moved and turned painter. The turns of -30 and 30 degrees make the
            // patches lean symmetrically.
            p.translate(8.3, 12);
            p.rotate(-30);
            p.drawEllipse(QPointF(0, 0), 2.5, 3.5);
            p.restore();
            p.save();
            p.translate(15.7, 12);
            p.rotate(30);
            p.drawEllipse(QPointF(0, 0), 2.5, 3.5);
            p.restore();
            fill(p, WHITE);
            p.drawEllipse(QPointF(8.5, 11.5), 0.9, 0.9);
            p.drawEllipse(QPointF(15.5, 11.5), 0.9, 0.9);
            fill(p, QColor(30, 30, 30));
            p.drawEllipse(QPointF(12, 16), 1.6, 1.1);
        });
        t["兔子"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(150, 150, 150), 1);
            p.drawEllipse(QRectF(6, -1, 4.5, 12));
            p.drawEllipse(QRectF(13.5, -1, 4.5, 12));
            fill(p, PINK);
            p.drawEllipse(QRectF(7.3, 1, 2, 8));
            p.drawEllipse(QRectF(14.7, 1, 2, 8));
            // The head covers the ears and their pink lining from about y 8 down, so both can be
            // drawn as whole ellipses. White has to be set again here because the lining has
            // changed the fill.
            fill(p, WHITE, QColor(150, 150, 150), 1);
            p.drawEllipse(QRectF(4, 8, 16, 14.5));
            fill(p, INK);
            p.drawEllipse(QPointF(9, 14), 1.2, 1.5);
            p.drawEllipse(QPointF(15, 14), 1.2, 1.5);
            fill(p, PINK);
            p.drawEllipse(QPointF(12, 17), 1.4, 1);
        });
        t["小鸟"] = still([](QPainter& p) {
            fill(p, QColor(80, 170, 240), QColor(30, 100, 170), 1);
            p.drawEllipse(QRectF(3, 6, 16, 14));
            p.drawPolygon(poly({{4, 13}, {0.5, 9}, {1, 16}}));
            fill(p, QColor(40, 120, 200));
            p.drawEllipse(QRectF(6, 11, 8, 5));
            fill(p, QColor(255, 170, 0));
            p.drawPolygon(poly({{18.5, 10}, {23.5, 12}, {18.5, 14}}));
            fill(p, INK);
            p.drawEllipse(QPointF(15, 10), 1.2, 1.2);
        });
        t["金鱼"] = still([](QPainter& p) {
            fill(p, QColor(255, 120, 30), QColor(190, 60, 0), 1);
            // The tail is drawn before the body, which hides its point at (6, 12). The fin comes
            // after the body and so shows its whole outline.
            p.drawPolygon(poly({{6, 12}, {0.5, 5.5}, {2.5, 12}, {0.5, 18.5}}));
            p.drawEllipse(QRectF(4.5, 6, 17, 12));
            p.drawPolygon(poly({{11, 7}, {14, 2.5}, {16, 7}}));
            fill(p, WHITE);
            p.drawEllipse(QPointF(17.5, 10.5), 2, 2);
            fill(p, INK);
            p.drawEllipse(QPointF(18, 10.5), 1, 1);
        });
        t["男性"] = still([](QPainter& p) {
            stroke(p, QColor(40, 110, 220), 2.6);
            p.drawEllipse(QPointF(9.5, 14.5), 6, 6);
            // The shaft starts about 6.4 from the ring's centre, within the ring's stroke around
            // radius 6, so it joins the ring without crossing its inside. The arrow's two strokes
            // end at the shaft's tip, (21, 3).
            p.drawLine(QPointF(14, 10), QPointF(21, 3));
            p.drawLine(QPointF(14.5, 3), QPointF(21, 3));
            p.drawLine(QPointF(21, 3), QPointF(21, 9.5));
        });
        t["蝴蝶"] = still([](QPainter& p) {
            fill(p, QColor(180, 90, 230), QColor(100, 40, 150), 1);
            p.drawEllipse(QRectF(1.5, 2.5, 10, 10));
            p.drawEllipse(QRectF(12.5, 2.5, 10, 10));
            fill(p, QColor(255, 150, 200), QColor(160, 60, 110), 1);
            p.drawEllipse(QRectF(3.5, 11.5, 8, 8));
            p.drawEllipse(QRectF(12.5, 11.5, 8, 8));
            fill(p, INK);
            p.drawRoundedRect(QRectF(11, 4, 2, 16), 1, 1);
            stroke(p, INK, 0.9);
            p.drawLine(QPointF(12, 4), QPointF(9.5, 0.5));
            p.drawLine(QPointF(12, 4), QPointF(14.5, 0.5));
        });
        t["猪头"] = still([](QPainter& p) {
            fill(p, QColor(255, 160, 180), QColor(190, 90, 110), 1);
            p.drawPolygon(poly({{3.5, 9}, {3.5, 2}, {9.5, 5}}));
            p.drawPolygon(poly({{20.5, 9}, {20.5, 2}, {14.5, 5}}));
            p.drawEllipse(QRectF(2, 4, 20, 18));
            fill(p, QColor(255, 120, 150), QColor(190, 70, 100), 1);
            p.drawEllipse(QRectF(7.5, 12.5, 9, 6));
            fill(p, QColor(150, 50, 70));
            p.drawEllipse(QPointF(10.3, 15.5), 1, 1.4);
            p.drawEllipse(QPointF(13.7, 15.5), 1, 1.4);
            fill(p, INK);
            p.drawEllipse(QPointF(8, 9.5), 1.2, 1.4);
            p.drawEllipse(QPointF(16, 9.5), 1.2, 1.4);
        });
        t["女性"] = still([](QPainter& p) {
            stroke(p, QColor(235, 70, 140), 2.6);
            p.drawEllipse(QPointF(12, 8.5), 6, 6);
            p.drawLine(QPointF(12, 14.5), QPointF(12, 23));
            p.drawLine(QPointF(8, 19), QPointF(16, 19));
        });
        t["庆祝"] = still([](QPainter& p) {
            fill(p, QColor(255, 190, 30), QColor(190, 120, 0), 1);
            p.drawPolygon(poly({{2, 22}, {7, 9}, {15, 17}}));
            const QColor bits[] = {RED, QColor(40, 120, 230), GREEN, QColor(190, 60, 220)};
            const QPointF at[] = {{12, 5}, {17, 9}, {20, 3}, {14, 1.5}, {21, 13}, {9, 3}};
            // The limit 6 is the length of `at`; the four colours repeat through i % 4, so pieces
            // 4 and 5 are red and blue again. Each point in `at` is the upper left corner of a
            // piece, not its centre.
            for (int i = 0; i < 6; ++i) {
                fill(p, bits[i % 4]);
                p.drawRect(QRectF(at[i], QSizeF(2.2, 2.2)));
            }
            stroke(p, QColor(230, 60, 120), 1.2);
            p.drawPath(curve({10, 9}, {13, 6}, {18, 7}));
        });
        t["烟花"] = still([](QPainter& p) {
            const QColor rays[] = {RED, QColor(255, 180, 0), QColor(40, 160, 230), QColor(200, 60, 220)};
            // Twelve rays stand 30 degrees apart round (12, 11). With four colours taken in turn
            // each colour comes up three times, 120 degrees apart, so the burst looks evenly
            // mixed.
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6;
                stroke(p, rays[i % 4], 1.5);
                p.drawLine(QPointF(12 + 3 * std::cos(a), 11 + 3 * std::sin(a)),
                           QPointF(12 + 9.5 * std::cos(a), 11 + 9.5 * std::sin(a)));
                // The ray needs a pen and the dot a filled shape, so both are set anew on each
                // pass. The dot's centre is at 10.5 with radius 1, which makes it begin at 9.5,
                // just where the ray ends.
                fill(p, rays[i % 4]);
                p.drawEllipse(QPointF(12 + 10.5 * std::cos(a), 11 + 10.5 * std::sin(a)), 1, 1);
            }
        });
        t["干杯"] = still([](QPainter& p) {
            // The two glasses are mirror images about x 12, with opposite tilts, so their tops
            // lean outwards.
            glass(p, {7.5, 13}, -18, QColor(255, 190, 40));
            glass(p, {16.5, 13}, 18, QColor(255, 190, 40));
            stroke(p, QColor(255, 150, 0), 1.2);
            p.drawLine(QPointF(12, 0.5), QPointF(12, 3));
            p.drawLine(QPointF(9, 1.5), QPointF(10, 3.5));
            p.drawLine(QPointF(15, 1.5), QPointF(14, 3.5));
        });
        t["旋转"] = still([](QPainter& p) {
            stroke(p, QColor(40, 150, 230), 2.4);
            // The arcs cover 30 to 180 and 210 to 360 degrees, which leaves two gaps of 30 degrees
            // opposite each other. The two arrowheads are the same triangle turned by half a
            // circle: each corner and its partner add up to (24, 24), as (20.5, 5) and (3.5, 19)
            // do.
            p.drawArc(QRectF(3, 3, 18, 18), 30 * 16, 150 * 16);
            p.drawArc(QRectF(3, 3, 18, 18), 210 * 16, 150 * 16);
            fill(p, QColor(40, 150, 230));
            p.drawPolygon(poly({{20.5, 5}, {21.5, 12}, {15.5, 9}}));
            p.drawPolygon(poly({{3.5, 19}, {2.5, 12}, {8.5, 15}}));
        });
        t["跳舞"] = still([](QPainter& p) {
            const QColor c(200, 50, 150);
            // The first line is the trunk, from neck to hip. Both legs begin at the hip (11, 15)
            // and both arms at (12, 9) on the trunk. The skirt is added afterwards in the same
            // colour, so it merges with the figure.
            figure(p,
                   {QLineF(12, 7, 11, 15), QLineF(12, 9, 19, 3.5), QLineF(12, 9, 5, 11),
                    QLineF(11, 15, 16, 22), QLineF(11, 15, 6, 19)},
                   {12.5, 4}, c);
            fill(p, c);
            p.drawPolygon(poly({{11.5, 11}, {7, 18}, {15.5, 17.5}}));
        });
        t["跑步"] = still([](QPainter& p) {
            // The front leg is made of two lines that share the knee (15.5, 17); figure does not
            // bend limbs itself. Changing the knee means changing the end of one line and the
            // start of the next.
            figure(p,
                   {QLineF(13, 7, 10, 14), QLineF(12.5, 8.5, 18, 11), QLineF(12.5, 8.5, 7, 9),
                    QLineF(10, 14, 15.5, 17), QLineF(15.5, 17, 15, 22), QLineF(10, 14, 4, 19)},
                   {14.5, 3.8}, QColor(40, 110, 220));
            stroke(p, QColor(150, 150, 150), 1);
            p.drawLine(QPointF(0.5, 8), QPointF(4, 8));
            p.drawLine(QPointF(0.5, 12), QPointF(5, 12));
        });
        t["飞机"] = still([](QPainter& p) {
            // The aircraft is drawn pointing up round the origin, so each wing is the other with
            // the sign of x changed. The turn of -45 degrees then brings the nose to about (4.2,
            // 4.2), the upper left.
            p.translate(12, 12);
            p.rotate(-45);
            fill(p, QColor(80, 150, 230), QColor(30, 80, 150), 1);
            p.drawRoundedRect(QRectF(-2, -11, 4, 22), 2, 2);
            p.drawPolygon(poly({{-1.5, -3}, {-11, 3}, {-11, 5}, {-1.5, 2}}));
            p.drawPolygon(poly({{1.5, -3}, {11, 3}, {11, 5}, {1.5, 2}}));
            p.drawPolygon(poly({{-1.5, 7}, {-5, 10.5}, {5, 10.5}, {1.5, 7}}));
        });
        t["火车"] = still([](QPainter& p) {
            fill(p, QColor(40, 130, 80), QColor(20, 70, 40), 1);
            p.drawRoundedRect(QRectF(3, 3, 18, 15), 3, 3);
            fill(p, QColor(180, 225, 255));
            p.drawRect(QRectF(5.5, 5.5, 13, 5));
            fill(p, QColor(255, 220, 80));
            p.drawEllipse(QPointF(7.5, 14.5), 1.5, 1.5);
            p.drawEllipse(QPointF(16.5, 14.5), 1.5, 1.5);
            stroke(p, INK, 1.4);
            p.drawLine(QPointF(6, 18), QPointF(3, 22.5));
            p.drawLine(QPointF(18, 18), QPointF(21, 22.5));
            p.drawLine(QPointF(2, 22.5), QPointF(22, 22.5));
        });
        t["汽车"] = still([](QPainter& p) {
            fill(p, QColor(230, 50, 50), QColor(140, 20, 20), 1);
            // The cabin reaches down to y 11 and the body starts at 10.5 and is drawn over it,
            // which hides the cabin's lower edge. The wheels come last so that they stand in front
            // of the body.
            p.drawPolygon(poly({{6, 11}, {8.5, 5}, {16, 5}, {19, 11}}));
            p.drawRoundedRect(QRectF(1.5, 10.5, 21, 7), 2.5, 2.5);
            fill(p, QColor(180, 225, 255));
            p.drawPolygon(poly({{8, 10.5}, {9.5, 6.5}, {11.5, 6.5}, {11.5, 10.5}}));
            p.drawPolygon(poly({{13, 10.5}, {13, 6.5}, {15.5, 6.5}, {17.3, 10.5}}));
            fill(p, QColor(40, 40, 40));
            p.drawEllipse(QPointF(7, 18), 2.8, 2.8);
            p.drawEllipse(QPointF(17, 18), 2.8, 2.8);
        });
        t["小船"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(140, 140, 140), 1);
            p.drawPolygon(poly({{12, 2}, {12, 14}, {3.5, 14}}));
            fill(p, QColor(255, 120, 60));
            p.drawPolygon(poly({{13, 4}, {13, 14}, {20, 14}}));
            fill(p, QColor(140, 80, 40), QColor(80, 40, 10), 1);
            p.drawPolygon(poly({{1.5, 15}, {22.5, 15}, {19, 20}, {5, 20}}));
            stroke(p, QColor(40, 130, 230), 1.4);
            p.drawPath(curve({0.5, 22.5}, {6, 20.5}, {12, 22.5}));
            p.drawPath(curve({12, 22.5}, {18, 20.5}, {23.5, 22.5}));
        });
        t["奖杯"] = still([](QPainter& p) {
            stroke(p, QColor(200, 140, 0), 1.8);
            // Each handle is a whole ring drawn before the cup. The cup covers its inner part, so
            // what remains looks like a handle fixed to the side.
            p.drawEllipse(QRectF(1.5, 4, 6, 7));
            p.drawEllipse(QRectF(16.5, 4, 6, 7));
            fill(p, QColor(255, 200, 30), QColor(190, 120, 0), 1.1);
            QPainterPath cup(QPointF(5, 2.5));
            cup.lineTo(19, 2.5);
            cup.quadTo(19, 14, 12, 15);
            cup.quadTo(5, 14, 5, 2.5);
            p.drawPath(cup);
            p.drawRect(QRectF(10.5, 14.5, 3, 4));
            p.drawRect(QRectF(6.5, 18.5, 11, 3.5));
        });
        t["奖牌"] = still([](QPainter& p) {
            fill(p, QColor(40, 110, 220));
            // The ribbons cross: the blue one runs from upper left to right, the red one mirrors
            // it and lies on top. Both end at y 11, under the medal, whose disc starts at 8.5 and
            // hides the ends.
            p.drawPolygon(poly({{5, 1}, {10, 1}, {13.5, 9}, {10, 11}}));
            fill(p, RED);
            p.drawPolygon(poly({{19, 1}, {14, 1}, {10.5, 9}, {14, 11}}));
            fill(p, QColor(255, 200, 30), QColor(190, 120, 0), 1.2);
            p.drawEllipse(QPointF(12, 15.5), 7, 7);
            fill(p, QColor(255, 240, 150));
            p.drawPath(star({12, 15.8}, 4.2, 1.8));
        });
        t["皇冠"] = still([](QPainter& p) {
            fill(p, QColor(255, 200, 30), QColor(190, 120, 0), 1.1);
            p.drawPolygon(poly({{2, 19}, {2, 6}, {7.5, 12}, {12, 3.5}, {16.5, 12}, {22, 6}, {22, 19}}));
            fill(p, RED);
            p.drawEllipse(QPointF(12, 14.5), 1.8, 1.8);
            fill(p, QColor(40, 110, 220));
            p.drawEllipse(QPointF(6.5, 15.5), 1.4, 1.4);
            p.drawEllipse(QPointF(17.5, 15.5), 1.4, 1.4);
        });
        t["钻石"] = still([](QPainter& p) {
            fill(p, QColor(120, 210, 250), QColor(30, 120, 190), 1.1);
            p.drawPolygon(poly({{6, 3}, {18, 3}, {22.5, 9}, {12, 22}, {1.5, 9}}));
            stroke(p, QColor(30, 120, 190), 0.9);
            p.drawLine(QPointF(1.5, 9), QPointF(22.5, 9));
            // The facet lines reuse the corners of the outline, (6, 3), (12, 22) and (18, 3), and
            // meet on the horizontal line at y 9. If the outline changes, these points have to
            // change with it.
            p.drawPolyline(poly({{6, 3}, {9, 9}, {12, 22}, {15, 9}, {18, 3}}));
            p.drawPolyline(poly({{9, 9}, {12, 3}, {15, 9}}));
        });
        t["红包"] = still([](QPainter& p) {
            fill(p, QColor(220, 30, 40), QColor(130, 10, 20), 1.1);
            p.drawRoundedRect(QRectF(4, 1.5, 16, 21), 2, 2);
            fill(p, QColor(180, 20, 30));
            // The box starts above the picture on purpose. Its centre is at y 3, so the lower half
            // hangs from there as a flap and reaches y 10 at the middle, where the round seal is
            // centred.
            p.drawChord(QRectF(4, -4, 16, 14), 180 * 16, 180 * 16);
            fill(p, QColor(255, 200, 40), QColor(190, 130, 0), 0.8);
            p.drawEllipse(QPointF(12, 10), 3.2, 3.2);
        });
        t["火焰"] = still([](QPainter& p) {
            fill(p, QColor(250, 90, 20), QColor(180, 40, 0), 1);
            QPainterPath f(QPointF(12, 1));
            f.cubicTo(16, 6, 21, 10, 19.5, 16);
            f.quadTo(18, 22.5, 12, 22.5);
            f.quadTo(5, 22.5, 4.5, 16);
            f.cubicTo(4.5, 11, 8, 10, 8.5, 6);
            f.quadTo(11, 8, 12, 1);
            p.drawPath(f);
            fill(p, QColor(255, 210, 40));
            // The inner flame is a second closed path that stays within the outer one. It keeps to
            // the lower part, from y 10 to 21.5, so the orange remains visible all round it.
            QPainterPath in(QPointF(12, 10));
            in.quadTo(16.5, 15, 15.5, 18.5);
            in.quadTo(14, 21.5, 12, 21.5);
            in.quadTo(8.5, 21, 8.5, 18);
            in.quadTo(9, 14, 12, 10);
            p.drawPath(in);
        });
        t["炸弹"] = still([](QPainter& p) {
            fill(p, QColor(45, 45, 55), QColor(10, 10, 10), 1);
            p.drawEllipse(QPointF(10.5, 14), 8.5, 8.5);
            p.drawRect(QRectF(13, 3.5, 4, 4));
            stroke(p, QColor(160, 110, 60), 1.4);
            p.drawPath(curve({15, 3.5}, {16, 0.5}, {19.5, 2}));
            fill(p, QColor(255, 170, 0));
            p.drawPath(star({20.5, 2.5}, 3, 1.2, 6));
            fill(p, QColor(255, 255, 255, 140));
            p.drawEllipse(QRectF(5.5, 9, 3, 4));
        });
        t["幽灵"] = still([](QPainter& p) {
            fill(p, WHITE, QColor(130, 130, 150), 1.1);
            QPainterPath g(QPointF(3.5, 22));
            g.lineTo(3.5, 10);
            // The control points at y 0 pull the curve upwards but it does not reach them: halfway
            // it is at (10 + 0 + 0 + 10) / 8 = 2.5, which is the top of the head. The lines after
            // it zigzag back to the start to form the hem.
            g.cubicTo(3.5, 0, 20.5, 0, 20.5, 10);
            g.lineTo(20.5, 22);
            g.lineTo(17.5, 19.5);
            g.lineTo(14.5, 22);
            g.lineTo(12, 19.5);
            g.lineTo(9.5, 22);
            g.lineTo(6.5, 19.5);
            g.closeSubpath();
            p.drawPath(g);
            fill(p, INK);
            p.drawEllipse(QPointF(9, 10), 1.6, 2.2);
            p.drawEllipse(QPointF(15, 10), 1.6, 2.2);
            p.drawEllipse(QPointF(12, 15), 1.5, 1.8);
        });
        t["外星"] = still([](QPainter& p) {
            stroke(p, QColor(60, 170, 60), 1.2);
            p.drawLine(QPointF(8, 4), QPointF(5.5, 0.8));
            p.drawLine(QPointF(16, 4), QPointF(18.5, 0.8));
            fill(p, QColor(130, 215, 90), QColor(50, 130, 40), 1.1);
            QPainterPath h(QPointF(12, 3));
            // Two curves make the head, one down the right side and one back up the left. Their
            // control points mirror each other about x 12, 23 with 1 and 21 with 3, which keeps
            // the head symmetrical.
            h.cubicTo(23, 3, 21, 16, 12, 22.5);
            h.cubicTo(3, 16, 1, 3, 12, 3);
            p.drawPath(h);
            fill(p, INK);
            p.save();
            p.translate(7.8, 11.5);
            p.rotate(30);
            p.drawEllipse(QPointF(0, 0), 3.6, 2);
            p.restore();
            p.save();
            p.translate(16.2, 11.5);
            p.rotate(-30);
            p.drawEllipse(QPointF(0, 0), 3.6, 2);
            p.restore();
            stroke(p, INK, 1);
            p.drawLine(QPointF(10.5, 17.5), QPointF(13.5, 17.5));
        });
        t["天使"] = face(Eyes::Closed, Mouth::Small, [](QPainter& p) {
            stroke(p, QColor(255, 190, 0), 1.8);
            p.drawEllipse(QRectF(6, 0.4, 12, 3.2));
        });
        // The horns are an `under` part, so the head hides their broad lower ends. The empty
        // braces hold the place of `extra`.
        t["恶魔"] = face(Eyes::Angry, Mouth::Smirk, {}, QColor(190, 80, 220), [](QPainter& p) {
            fill(p, QColor(120, 30, 150));
            p.drawPolygon(poly({{3.5, 8}, {2.5, 0.5}, {9, 4}}));
            p.drawPolygon(poly({{20.5, 8}, {21.5, 0.5}, {15, 4}}));
        });
        return t;
    }();
    // Returns a reference, so no call copies the table. It stays valid until the static is
    // destroyed at program exit.
    return table;
}

// Pictures the magic phrases need beyond the ordinary ones.
void target(QPainter& p) {
    // The discs must go from large to small, with radii 9.5, 6.3 and 3.1, since each is painted
    // over the one before. Odd steps are white, which leaves a red rim, a white ring and a red
    // centre.
    for (int i = 0; i < 3; ++i) {
        fill(p, i % 2 ? WHITE : RED);
        p.drawEllipse(QPointF(12, 12), 9.5 - i * 3.2, 9.5 - i * 3.2);
    }
    stroke(p, INK, 1.5);
    p.drawLine(QPointF(16, 8), QPointF(22, 2));
}
void ear(QPainter& p) {
    fill(p, SKIN, SKIN_EDGE, 1.3);
    QPainterPath e(QPointF(9, 20));
    e.cubicTo(4, 20, 4, 3, 12, 3);
    e.cubicTo(20, 3, 20, 13, 14, 15);
    e.quadTo(12, 16, 12, 19);
    e.quadTo(11.5, 21, 9, 20);
    p.drawPath(e);
    stroke(p, SKIN_EDGE, 1.1);
    p.drawPath(curve({9, 12}, {9, 6.5}, {13, 7}));
    stroke(p, QColor(40, 110, 220), 1.2);
    // Both arcs run from -60 to 60 degrees, which is centred on three o'clock, so they open away
    // from the ear. Their boxes share the middle height y 11 and keep the two sound waves level.
    p.drawArc(QRectF(16, 6, 6, 10), -60 * 16, 120 * 16);
    p.drawArc(QRectF(17, 3.5, 7, 15), -60 * 16, 120 * 16);
}
// Draws its face directly, so like the other pictures in the `own` list it hops rather than
// blinks. The finger comes after the mouth and covers its middle.
void hush(QPainter& p) {
    head(p);
    eyes(p, Eyes::Dots);
    mouth(p, Mouth::Pout);
    fill(p, SKIN, SKIN_EDGE, 1);
    p.drawRoundedRect(QRectF(10.8, 11, 2.6, 11), 1.3, 1.3);
}
void shield(QPainter& p) {
    fill(p, QColor(40, 110, 220), QColor(20, 60, 140), 1.2);
    QPainterPath s(QPointF(12, 2));
    s.lineTo(21, 5);
    s.quadTo(21, 17, 12, 22.5);
    s.quadTo(3, 17, 3, 5);
    s.closeSubpath();
    p.drawPath(s);
    fill(p, QColor(255, 210, 40));
    p.drawPath(star({12, 11.5}, 5.5, 2.3));
}
void hundred(QPainter& p) {
    text(p, QRectF(0, 2, 24, 16), "100", RED, 10);
    stroke(p, RED, 1.6);
    p.drawLine(QPointF(3, 17.5), QPointF(21, 17.5));
    p.drawLine(QPointF(5, 20.5), QPointF(19, 20.5));
}

} // namespace

namespace icons {

// Returns a copy of the stored function, or an empty one when the name is unknown. Calling an
// empty function throws, so the caller should test the result first. value() does not add missing
// names to the table.
std::function<void(QPainter&, bool)> ordinaryIcon(const QString& name) {
    return ordinary().value(name);
}

// Finds the picture for an English phrase, matched exactly, including capitals and punctuation:
// "Bravo!" is found but "Bravo" is not. An unknown phrase gives an empty function, as in
// ordinaryIcon.
std::function<void(QPainter&, bool)> magicIcon(const QString& name) {
    // Each value must be a name spelled exactly as in the ordinary table; a mistyped one would
    // give an empty picture without any error. The borrowed picture keeps its own second frame, so
    // "Amazing", which leads to a face, blinks, while the others here hop.
    static const QHash<QString, QString> sameAs = {
        {"Well done!", "点赞"},       {"Keep going", "加油"}, {"Great job", "奖牌"},
        {"Excellent!", "奖杯"},       {"You got it", "勾勾"}, {"Try again", "旋转"},
        {"Good idea", "灯泡"},        {"Super star", "星星"}, {"Bravo!", "鼓掌"},
        {"Hands up", "举手"},         {"Thank you", "爱心"},  {"Good morning", "太阳"},
        {"Good night", "月亮"},       {"See you", "挥手"},    {"Happy birthday", "蛋糕"},
        {"Congratulations!", "庆祝"}, {"Cheers", "干杯"},     {"Amazing", "惊讶"},
        {"Fantastic!", "烟花"},       {"Wonderful", "彩虹"},  {"Have fun", "气球"},
        {"Let's go!", "跑步"}};
    // Phrases with a drawing of their own. The functions are plain one-frame drawings; the second
    // frame is added below when one is looked up.
    static const QHash<QString, std::function<void(QPainter&)>> own = {{"Nice try", target},
                                                                       {"Listen up", ear},
                                                                       {"Quiet please", hush},
                                                                       {"Be brave", shield},
                                                                       {"Perfect", hundred}};
    // This list is asked first and decides at once, so a phrase entered in both lists would use
    // the borrowed picture and its own drawing would go unused.
    if (sameAs.contains(name)) return ordinaryIcon(sameAs.value(name));
    if (own.contains(name)) {
        const auto draw = own.value(name);
        // Adds the same one unit hop that `still` gives the ordinary pictures, so both kinds move
        // alike; a change to the hop has to be made in both places. The drawing is captured by
        // value because `draw` is a local that ends with this call.
        return [draw](QPainter& p, bool second) {
            if (second) p.translate(0, -1);
            draw(p);
        };
    }
    return {};
}

} // namespace icons
