/*
 * Declares a chat row that holds one rich text field and the box drawn behind it. layoutRow
 * computes the box from the list's width and the text's height, and boxChanged then tells the look
 * to read the four box properties again.
 */
#pragma once

#include "app/view/chat/ChatRowView.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class RichTextEx;

// A system row: a marker confirmation, the assistant's thanks or a tip, centred on a box.
class ChatSystemItem : public ChatRowView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat list, drawn by its look")
    Q_PROPERTY(qreal boxX READ boxX NOTIFY boxChanged FINAL)
    Q_PROPERTY(qreal boxY READ boxY NOTIFY boxChanged FINAL)
    Q_PROPERTY(qreal boxWidth READ boxWidth NOTIFY boxChanged FINAL)
    Q_PROPERTY(qreal boxHeight READ boxHeight NOTIFY boxChanged FINAL)
public:
    // Width kept free beside the box, both sides together: a row 766 wide gets a box 600 wide
    // starting at x 83.
    static constexpr qreal SIDE_ROOM = 166;

    explicit ChatSystemItem(const lib::ChatVOPtr& chat, QQuickItem* parent = nullptr);
    qreal layoutRow(qreal width) override;
    QRectF box() const { return box_; }
    qreal boxX() const { return box_.x(); }
    qreal boxY() const { return box_.y(); }
    qreal boxWidth() const { return box_.width(); }
    qreal boxHeight() const { return box_.height(); }
    RichTextEx* text() const { return text_; }

signals:
    void boxChanged();

private:
    RichTextEx* text_;
    QRectF box_;
};

} // namespace vexa::app
