/*
 * Hands a parsed chat command to listeners as an object held inside the event.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/chat/PackChatCmdOut_1.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A chat message from the server.
class PackChatEvent final : public fw::EventOf<PackChatEvent> {
public:
    static inline const QString PACK_CHAT_RECEIVE = QStringLiteral("PackChatEvent.PACK_CHAT_RECEIVE");

    // Leaving obj out gives a default-built command, which the type alone does not reveal.
    explicit PackChatEvent(QString type, PackChatCmdOut_1 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackChatCmdOut_1 obj;
};

} // namespace vexa::lib
