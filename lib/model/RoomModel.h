#pragma once

#include "framework/Injector.h"
#include "lib/model/IRoomModel.h"

namespace vexa::lib {

// The room list: after initRooms sorted by id, so the main room is the first entry, which the
// deleting operations never remove. Every change of membership ends with the list notice.
class RoomModel final : public fw::Actor, public IRoomModel {
public:
    void initRooms(const QList<RoomVOPtr>& rooms) override;
    void addRoom(RoomVOPtr room) override;
    void deleteRoom(int roomId) override;
    void updateRoom(RoomVOPtr room) override;
    void deleteSmallRooms() override;
    RoomVOPtr getRoomById(int roomId) const override;
    const QList<RoomVOPtr>& getAllRoom() const override { return _rooms; }
    QList<RoomVOPtr> getSmallRooms() const override;
    void setFocusUser(int roomId, int userId) override;
    void setFocusFile(int roomId, int fileId, const QString& kind) override;
    int getRoomsNum() const override { return int(_rooms.size()); }

private:
    void raiseRoomList();

    QList<RoomVOPtr> _rooms;
};

} // namespace vexa::lib
