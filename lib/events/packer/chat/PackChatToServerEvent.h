/*
 * Passes the message as a ChatVOPtr under one type string, for a listener to do the sending.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/ChatVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a chat message to be sent.
class PackChatToServerEvent final : public fw::EventOf<PackChatToServerEvent> {
public:
    static inline const QString TO_SERVER_SEND_CHAT =
        QStringLiteral("PackChatToServerEvent.TO_SERVER_SEND_CHAT");

    // obj defaults to null, so a handler must test it before use.
    explicit PackChatToServerEvent(QString type, ChatVOPtr obj = nullptr)
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    ChatVOPtr obj;
};

} // namespace vexa::lib
