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
    Q_PROPERTY(QRectF box READ box NOTIFY boxChanged)
public:
    static constexpr qreal SIDE_ROOM = 166;

    explicit ChatSystemItem(const lib::ChatVOPtr& chat, QQuickItem* parent = nullptr);
    qreal layoutRow(qreal width) override;
    QRectF box() const { return box_; }
    RichTextEx* text() const { return text_; }

signals:
    void boxChanged();

private:
    RichTextEx* text_;
    QRectF box_;
};

} // namespace vexa::app
