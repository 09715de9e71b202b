#pragma once

#include "app/view/richtext/RichTextEx.h"

namespace vexa::app {

// The input variant of a chat: Enter submits, Shift or Ctrl with Enter adds a line break at the end,
// and a line break typed at the caret is refused.
class RichTextInput : public RichTextEx {
    Q_OBJECT
public:
    explicit RichTextInput(qreal width = 10, qreal height = 10, QQuickItem* parent = nullptr);

    void setMaxChars(int count) { maxChars_ = count; }
    void setSize(qreal width, qreal height);
    void moveto(qreal x, qreal y) { setPosition(QPointF(x, y)); }
    void setTextMask(qreal width, qreal height) { drawMask(width, height); }
    void refreshText();
    // The bottom edge of the box of the character before the caret; -1 at the start or without a box.
    qreal getCaretPosition() const;
    void updateLanguage() {}

protected:
    bool keyHandler(QKeyEvent* event) override;

private:
    void keyReleased(QKeyEvent* event);
    void breakAtEnd();

    bool _ctrl = false;
    bool _enter = false;
    int maxChars_ = 0;
};

} // namespace vexa::app
