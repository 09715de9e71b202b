/*
 * Announces through its type alone whether chat input is enabled or disabled, without any payload.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Chat input switched on or off.
class ChatViewEvent final : public fw::EventOf<ChatViewEvent> {
public:
    static inline const QString INPUT_ENABLED =
        QStringLiteral("com.talvor.events.chat.ChatViewEvent.enabled");
    static inline const QString INPUT_DIS_ENABLED =
        QStringLiteral("com.talvor.events.chat.ChatViewEvent.disEnabled");

    // Both states need their own type, as there is no flag to read.
    explicit ChatViewEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
