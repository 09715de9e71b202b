/*
 * Announces a room added, a room deleted or a new room list. The class has room for a single
 * record and for a list, and the constructor fills neither, so a listener goes by the type to know
 * which to read.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/RoomVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// Changes of the room list.
class RoomModelEvent final : public fw::EventOf<RoomModelEvent> {
public:
    static inline const QString ADD_ROOM = QStringLiteral("com.talvor.events.model.RoomModelEvent.addRoom");
    static inline const QString DELETE_ROOM =
        QStringLiteral("com.talvor.events.model.RoomModelEvent.deleteRoom");
    static inline const QString UPDATE_ROOM_LIST =
        QStringLiteral("com.talvor.events.model.RoomModelEvent.udpateRoomList");

    explicit RoomModelEvent(QString type)
        : EventOf(std::move(type)) {}

    RoomVOPtr room;
    QList<RoomVOPtr> rooms;
};

} // namespace vexa::lib
