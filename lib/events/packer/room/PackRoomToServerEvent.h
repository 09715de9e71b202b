#pragma once

#include "framework/Event.h"
#include "lib/service/parse/PackCmdInVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Room requests without a body of their own (room commands 19 and 20). The senders are bound to the
// type strings alone and do not read `vo`.
class PackRoomToServerEvent final : public fw::EventOf<PackRoomToServerEvent> {
public:
    // Ends in "MainRoom", unlike PackRoomEvent::TEMP_BACK_TO_MAINROOM: two different strings.
    static inline const QString TEMP_BACK_TO_MAIN_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.tempBackToMainRoom");
    static inline const QString BACK_TO_GROUP =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.backToGroup");
    static inline const QString CREATE_ROOMS = QStringLiteral("PackRoomToServerEvent.createRooms");

    explicit PackRoomToServerEvent(QString type, std::shared_ptr<PackCmdInVO> vo = nullptr)
        : EventOf(std::move(type))
        , vo(std::move(vo)) {}

    std::shared_ptr<PackCmdInVO> vo;
};

} // namespace vexa::lib
