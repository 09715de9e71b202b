#pragma once

#include "framework/Event.h"
#include "lib/service/parse/PackCmdInVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A user request that carries its prepared packet record; the sender fills the record's base.
class PackUserToServerEvent final : public fw::EventOf<PackUserToServerEvent> {
public:
    static inline const QString TO_SERVER_LEAVE_ROOM =
        QStringLiteral("PackUserToServerEvent.TO_SERVER_LEAVE_ROOM");
    static inline const QString TO_SERVER_HANDS_UP =
        QStringLiteral("com.talvor.events.packer.user.PackUserToServerEvent.TO_SERVER_HANDS_UP");
    static inline const QString TO_SERVER_FOCUS_USER =
        QStringLiteral("com.talvor.events.packer.user.PackUserToServerEvent.TO_SERVER_FOCUS_USER");

    explicit PackUserToServerEvent(QString type)
        : EventOf(std::move(type)) {}

    std::shared_ptr<PackCmdInVO> params;
};

} // namespace vexa::lib
