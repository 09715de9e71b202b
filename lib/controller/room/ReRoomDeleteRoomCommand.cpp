/*
 * Applies the server's notice of a deleted room to the user, room, file and meeting models. The
 * own participant's room id is compared before and after those updates: first to decide whether a
 * reset is due, then to decide whether the main room has to be set up. The handler stops before
 * touching a model if the event holds another payload or there is no own user.
 */
#include "lib/controller/room/ReRoomDeleteRoomCommand.h"

#include "lib/constants/MeetingStatus.h"
#include "lib/constants/RoomConstants.h"
#include "lib/events/GroupEvent.h"
#include "lib/events/ResetEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReRoomDeleteRoomCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
    fileModel_ = inject<IFileModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void ReRoomDeleteRoomCommand::execute() {
    const auto* deleted = std::get_if<PackRoomOt_15>(&event<PackRoomEvent>().result);
    const auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!deleted || !self) {
        Logger::log_fc(QStringLiteral("group"),
                       QStringLiteral("ReRoomDeleteRoomCommand: no data or no own user"));
        return;
    }
    Logger::log_fc(QStringLiteral("group"),
                   QStringLiteral("ReRoomDeleteRoomCommand room %1 mode=%2 own room %3")
                       .arg(deleted->deleteRoomId)
                       .arg(deleted->mode)
                       .arg(self->roomId()));
    // Has to come before addUsers, whose records may give the own participant another room id.
    if (self->roomId() == deleted->deleteRoomId) dispatch(ResetEvent(ResetEvent::RESET));

    const auto rooms = roomModel_;
    rooms->deleteRoom(deleted->deleteRoomId);
    if (deleted->mainRoom) {
        // The record gets the main room's id before updateRoom, so the update lands on the main
        // room whatever id the record came with.
        deleted->mainRoom->roomId = RoomConstants::MAIN_ROOM_ID;
        rooms->updateRoom(deleted->mainRoom);
    }
    fileModel_->initFiles(deleted->files);
    users->addUsers(deleted->userList);
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO()) meeting->status = deleted->mode;
    if (deleted->mode == MeetingStatus::MAIN_STATUS) rooms->deleteSmallRooms();

    // Read from the participant again because addUsers has run since the first comparison.
    if (self->roomId() == RoomConstants::MAIN_ROOM_ID) dispatch(GroupEvent(GroupEvent::INIT_GROUP));
}

} // namespace vexa::lib
