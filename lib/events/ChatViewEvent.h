#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Chat input switched on or off.
class ChatViewEvent final : public fw::Event {
public:
    static inline const QString INPUT_ENABLED =
        QStringLiteral("com.talvor.events.chat.ChatViewEvent.enabled");
    static inline const QString INPUT_DIS_ENABLED =
        QStringLiteral("com.talvor.events.chat.ChatViewEvent.disEnabled");

    explicit ChatViewEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<ChatViewEvent>(*this); }
};

} // namespace vexa::lib
