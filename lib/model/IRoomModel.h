#pragma once

#include "lib/model/vo/RoomVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// The room list: the main room (id 1, first once sorted) and the breakout groups.
class IRoomModel {
public:
    virtual ~IRoomModel() = default;

    virtual void initRooms(const QList<RoomVOPtr>& rooms) = 0;
    virtual void addRoom(RoomVOPtr room) = 0;
    // The first entry, the main room, is never removed.
    virtual void deleteRoom(int roomId) = 0;
    // Known id: copies the five focus fields; unknown id: adds the room.
    virtual void updateRoom(RoomVOPtr room) = 0;
    virtual void deleteSmallRooms() = 0;
    virtual RoomVOPtr getRoomById(int roomId) const = 0;
    // The list itself, not a copy.
    virtual const QList<RoomVOPtr>& getAllRoom() const = 0;
    virtual QList<RoomVOPtr> getSmallRooms() const = 0;
    virtual void setFocusUser(int roomId, int userId) = 0;
    // kind "document", "blackBoard", or anything else for media.
    virtual void setFocusFile(int roomId, int fileId, const QString& kind) = 0;
    virtual int getRoomsNum() const = 0;
};

} // namespace vexa::lib
