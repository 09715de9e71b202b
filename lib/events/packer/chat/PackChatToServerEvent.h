#pragma once

#include "framework/Event.h"
#include "lib/model/vo/ChatVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a chat message to be sent.
class PackChatToServerEvent final : public fw::Event {
public:
    static inline const QString TO_SERVER_SEND_CHAT =
        QStringLiteral("PackChatToServerEvent.TO_SERVER_SEND_CHAT");

    explicit PackChatToServerEvent(QString type, ChatVOPtr obj = nullptr)
        : Event(std::move(type))
        , obj(std::move(obj)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackChatToServerEvent>(*this);
    }

    ChatVOPtr obj;
};

} // namespace vexa::lib
