/*
 * Turns pointer input on a capture layer into finished drawing records. A press adds an element
 * under a provisional name, moves go to the subclass, and a release fills in the record, renames
 * the element to its id and dispatches the record on the layer's events. Input arrives only after
 * setStage has registered a handler; the layer is held by raw pointer, so it must outlive that
 * registration.
 */
#include "lib/paint/BaseDrawIn.h"

#include "lib/events/PaintEvent.h"

#include <QDateTime>
#include <cmath>

namespace vexa::lib {

namespace {
std::function<qint64()>& clock() {
    static std::function<qint64()> source = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return source;
}
int drawingCounter = 0;
} // namespace

BaseDrawIn::BaseDrawIn(int tool)
    : pen_(std::make_shared<PaintStyleVO>())
    , tool_(tool) {}

BaseDrawIn::~BaseDrawIn() {
    // The layer's handler captures this, so it has to be gone before the object is.
    remove();
}

int BaseDrawIn::elementId(qint64 msSinceEpoch) {
    // Wraps modulo 2^32: an offset of 4294967297 ms gives 1, so ids come round again after about
    // 49.7 days.
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(msSinceEpoch - 1432620000000LL)));
}

int BaseDrawIn::textId(qint64 msSinceEpoch) {
    return static_cast<int>(msSinceEpoch / 1000);
}

void BaseDrawIn::setClock(std::function<qint64()> source) {
    // An empty function brings the system clock back.
    clock() = source ? std::move(source) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

qint64 BaseDrawIn::now() {
    return clock()();
}

void BaseDrawIn::setStage(CaptureLayer* layer, double width, double height) {
    remove();
    layer_ = layer;
    width_ = width;
    height_ = height;
    if (layer_)
        listener_ = layer_->listen([this](CaptureLayer::Input input, QPointF at) { onInput(input, at); });
}

void BaseDrawIn::remove() {
    if (layer_ && listener_) layer_->unlisten(listener_);
    // Layer ids start at 1, so 0 means not listening and a repeated call does nothing.
    listener_ = 0;
}

void BaseDrawIn::onInput(CaptureLayer::Input input, QPointF at) {
    switch (input) {
    case CaptureLayer::Input::Press:
        commonPress(at);
        pressStep(at);
        break;
    case CaptureLayer::Input::Move:
        moveStep(at);
        break;
    case CaptureLayer::Input::Release:
    case CaptureLayer::Input::StageMove:
        // Leaving the layer ends the drawing where the pointer is.
        commonRelease(at);
        break;
    case CaptureLayer::Input::StagePress:
        break;
    }
}

void BaseDrawIn::commonPress(QPointF at) {
    canDraw_ = true;
    startX_ = static_cast<int>(at.x());
    startY_ = static_cast<int>(at.y());
    current_ = QStringLiteral("~drawing%1").arg(++drawingCounter);
    layer_->add({current_, PaintVO{}});
}

void BaseDrawIn::commonRelease(QPointF at) {
    // Stage moves arrive here too, with or without a drawing; only the first release or stage move
    // after a press ends one.
    if (!canDraw_) return;
    endX_ = static_cast<int>(at.x());
    endY_ = static_cast<int>(at.y());
    canDraw_ = false;
    releaseStep();
}

void BaseDrawIn::releaseStep() {
    output();
    report(PaintEvent::DRAWCOMPLETE, getData());
}

CaptureLayer::Element* BaseDrawIn::current() {
    return layer_ && !current_.isEmpty() ? layer_->child(current_) : nullptr;
}

QSizeF BaseDrawIn::extent() const {
    // A drag from (10,20) to (4,50) gives 6 by 30, whatever its direction.
    return QSizeF(std::abs(endX_ - startX_), std::abs(endY_ - startY_));
}

void BaseDrawIn::output() {
    PaintVO record;
    record.cmdType = 1;
    record.paintId = newId();
    record.startX = startX_;
    record.startY = startY_;
    record.endX = endX_;
    record.endY = endY_;
    record.x = x_;
    record.y = y_;
    record.text = text_;
    record.paintObjectType = tool_;
    record.style = *pen_;
    if (CaptureLayer::Element* element = current()) {
        const QSizeF size = extent();
        record.width = size.width();
        record.height = size.height();
        element->record = record;
        element->name = QString::number(static_cast<int>(record.paintId));
        // Follows the rename, so current() still finds the element after output().
        current_ = element->name;
    }
    record_ = record;
}

void BaseDrawIn::report(const QString& type, const PaintVO& record) {
    if (layer_)
        layer_->events().dispatchEvent(
            PaintEvent(type, QVariant::fromValue(std::make_shared<PaintVO>(record))));
}

} // namespace vexa::lib
