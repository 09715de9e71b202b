/*
 * Brings listeners a whole message record or a plain text with a timestamp; the constructor sets
 * only the type, and the sender fills the rest.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/MessageVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Notices for the ticker and the chat list.
class MessageEvent final : public fw::EventOf<MessageEvent> {
public:
    static inline const QString MARQUEE = QStringLiteral("com.talvor.events.message.marquee");
    static inline const QString SYSTEM_TIP = QStringLiteral("com.talvor.events.message.systemTip");
    static inline const QString SERVER_VERSION = QStringLiteral("com.talvor.events.message.MessageEvent");

    explicit MessageEvent(QString type)
        : EventOf(std::move(type)) {}

    // Held by value, so there is no null to test for when no message was set.
    MessageVO msgVo;
    QString msg;
    double timestamp = 0;
};

} // namespace vexa::lib
