#pragma once

#include "framework/Event.h"
#include "lib/service/parse/chat/PackChatCmdOut_1.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A chat message from the server.
class PackChatEvent final : public fw::Event {
public:
    static inline const QString PACK_CHAT_RECEIVE = QStringLiteral("PackChatEvent.PACK_CHAT_RECEIVE");

    explicit PackChatEvent(QString type, PackChatCmdOut_1 obj = {})
        : Event(std::move(type))
        , obj(std::move(obj)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<PackChatEvent>(*this); }

    PackChatCmdOut_1 obj;
};

} // namespace vexa::lib
