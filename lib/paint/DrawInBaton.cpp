/*
 * Keeps a single pointer element that a press places; other input takes the base handling.
 */
#include "lib/paint/DrawInBaton.h"

namespace vexa::lib {

void DrawInBaton::onInput(CaptureLayer::Input input, QPointF at) {
    if (input != CaptureLayer::Input::Press) {
        BaseDrawIn::onInput(input, at);
        return;
    }
    const QString name = QString::number(NAME);
    if (!layer_->child(name)) layer_->add({name, PaintVO{}});
    layer_->bringToTop(name);
    current_ = name;
    x_ = static_cast<int>(at.x());
    y_ = static_cast<int>(at.y());
    // Without this the base release would report nothing.
    canDraw_ = true;
}

} // namespace vexa::lib
