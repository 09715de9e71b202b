#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// Text capture: a press places a new text (or picks an existing one to edit); the text is typed
// until the editing completes (a press elsewhere, or completeHandler), which reports it. An emptied
// text is taken off the layer and not reported.
class DrawInText : public BaseDrawIn {
public:
    DrawInText()
        : BaseDrawIn(11) {}

    void completeHandler() override;
    bool editing() const { return editing_; }
    // The field's text as the user leaves it.
    void setText(const QString& text) { text_ = text; }
    QString text() const { return text_; }
    // The size the text is drawn at: the pen's thickness on a document, three times it on the
    // whiteboard.
    double fontSize() const { return isDoc_ ? pen_->thickness : pen_->thickness * 3; }

protected:
    void onInput(CaptureLayer::Input input, QPointF at) override;
    int newId() const override { return keptId_ != -1 ? keptId_ : textId(now()); }
    QSizeF extent() const override;

private:
    bool editing_ = false;
    int keptId_ = -1;
};

} // namespace vexa::lib
