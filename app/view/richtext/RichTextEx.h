#pragma once

#include "app/view/richtext/RichTextArea.h"

namespace vexa::app {

// The display variant: wraps its lines and grows with its text, anchored at the top left. It takes
// the ordinary smiley table as it stands when it is created.
class RichTextEx : public RichTextArea {
    Q_OBJECT
public:
    explicit RichTextEx(qreal width = 10, qreal height = 10, QQuickItem* parent = nullptr);

    // The width and height of the control are those of its text field.
    void setTextWidth(qreal width);
    void setTextHeight(qreal height);
    qreal textWidth() const { return _textField->width(); }
    qreal textHeight() const { return _textField->height(); }
    qreal laidOutHeight() const { return _height; }

    // The number of line breaks ("\n" or "\r") at the end of a text.
    static int getNewLineCount(const QString& text);

protected:
    void drawMask(qreal width, qreal height);

    qreal _height = 0;
};

} // namespace vexa::app
