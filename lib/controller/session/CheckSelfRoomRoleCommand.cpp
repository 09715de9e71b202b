/*
 * Compares the host id of the own room with the own user id and records the result in the user
 * model. ReRoomGetInitDataCommand runs it right after updating the room, since the check relies on
 * that room's host id.
 */
#include "lib/controller/session/CheckSelfRoomRoleCommand.h"
#include "lib/constants/RoomConstants.h"
#include "lib/constants/UserRoleType.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void CheckSelfRoomRoleCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void CheckSelfRoomRoleCommand::execute() {
    auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!self || !self->uservo()) return;
    const RoomVOPtr room = roomModel_->getRoomById(self->roomId());
    if (!room) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("CheckSelfRoomRoleCommand room %1 not known").arg(self->roomId()));
        return;
    }
    if (room->hosterId != self->userId()) return;
    if (room->roomId == RoomConstants::MAIN_ROOM_ID) {
        // Hosting the main room is not enough, the role must be teacher too.
        if (self->uservo()->role == UserRoleType::TEACHER) users->setInstructor(self);
    } else {
        // In a group room any role qualifies: the host of room 3 gets the list {3}.
        users->setHostIds(self->userId(), {room->roomId});
        self->updateIsHost(true);
    }
}

} // namespace vexa::lib
