/*
 * Captures a dashed frame that a later press takes away again. A press looks for the element named
 * NAME: if it is there, it is removed and reported as deleted, otherwise a new drawing starts.
 * From then until a removal, presses on the stage outside the layer count as well.
 */
#include "lib/paint/DrawInDashedRect.h"

#include "lib/events/PaintEvent.h"

#include <cmath>

namespace vexa::lib {

QList<QLineF> DrawInDashedRect::drawBrokenLine(QPointF a, QPointF b, double dash, double gap) {
    // A solid line; with both at 0 the loop below would never advance.
    if (dash == 0 || gap == 0) return {QLineF(a, b)};
    QList<QLineF> dashes;
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    // Stops one gap early: a line of 20 with dash 5 and gap 5 has limit 15 and gets dashes 0 to 5
    // and 10 to 15.
    const double limit = std::hypot(b.x() - a.x(), b.y() - a.y()) - gap;
    double position = 0;
    bool down = true;
    QPointF previous = a;
    while (limit > position) {
        position += down ? dash : gap;
        const QPointF point(a.x() + std::cos(angle) * position, a.y() + std::sin(angle) * position);
        if (down) dashes.append(QLineF(previous, point));
        down = !down;
        previous = point;
    }
    return dashes;
}

QList<QLineF> DrawInDashedRect::outline(QPointF pointer) const {
    const QPointF corners[] = {{double(startX_), pointer.y()},
                               pointer,
                               {pointer.x(), double(startY_)},
                               {double(startX_), double(startY_)},
                               {double(startX_), pointer.y()}};
    QList<QLineF> sides;
    for (int i = 0; i < 4; ++i)
        sides += drawBrokenLine(corners[i], corners[i + 1]);
    return sides;
}

void DrawInDashedRect::onInput(CaptureLayer::Input input, QPointF at) {
    switch (input) {
    case CaptureLayer::Input::Press:
        spotlightStep(at);
        break;
    case CaptureLayer::Input::StagePress:
        if (holding_) spotlightStep(at);
        break;
    default:
        BaseDrawIn::onInput(input, at);
    }
}

void DrawInDashedRect::spotlightStep(QPointF at) {
    const QString name = QString::number(NAME);
    if (CaptureLayer::Element* frame = layer_->child(name)) {
        commandType_ = 3;
        // Copied because removing the element destroys the record that frame points to.
        const PaintVO record = frame->record;
        layer_->removeChild(name);
        holding_ = false;
        current_.clear();
        report(PaintEvent::DASHEDRECT_DELETE, record);
        return;
    }
    commandType_ = 1;
    commonPress(at);
    holding_ = true;
}

void DrawInDashedRect::releaseStep() {
    output();
    // output() writes cmdType 1, so the command is set afterwards, on the kept record and on the
    // element's own copy.
    record_.cmdType = commandType_;
    if (CaptureLayer::Element* frame = current()) frame->record.cmdType = commandType_;
    report(PaintEvent::DRAWCOMPLETE, getData());
}

} // namespace vexa::lib
