#pragma once

#include "app/view/chat/ChatRowView.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// A time row: the time of the message under it.
class ChatTimeItem : public ChatRowView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat list, drawn by its look")
    Q_PROPERTY(QString time READ time CONSTANT FINAL)
public:
    static constexpr qreal HEIGHT = 40;

    explicit ChatTimeItem(const lib::ChatVOPtr& chat, QQuickItem* parent = nullptr);
    qreal layoutRow(qreal width) override;
    QString time() const { return chat_->dataStr; }
};

} // namespace vexa::app
