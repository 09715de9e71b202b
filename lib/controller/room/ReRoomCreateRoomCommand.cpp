/*
 * Puts the meeting into group status after the server has created a room. The new room is added
 * and the main room's files are handed to it, then the status and mode events go out. Both events
 * are sent even if the reply holds no room.
 */
#include "lib/controller/room/ReRoomCreateRoomCommand.h"

#include "lib/constants/MeetingStatus.h"
#include "lib/constants/RoomConstants.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/packer/room/PackRoomCreateRoomEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReRoomCreateRoomCommand::resolve() {
    meetingModel_ = inject<IMeetingModel>();
    roomModel_ = inject<IRoomModel>();
    fileModel_ = inject<IFileModel>();
}

void ReRoomCreateRoomCommand::execute() {
    const RoomVOPtr room = event<PackRoomCreateRoomEvent>().result.room;
    // Set before the events below, so a listener that reads the meeting record already finds the
    // group status.
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO())
        meeting->status = MeetingStatus::GROUP_STATUS;
    if (room) {
        roomModel_->addRoom(room);
        const auto files = fileModel_;
        // File owners are strings, hence both room ids are converted from numbers.
        files->filesOwnersChange(files->getFilesByOwner(QString::number(RoomConstants::MAIN_ROOM_ID)),
                                 QString::number(room->roomId), true);
    } else {
        Logger::log_fc(QStringLiteral("group"), QStringLiteral("ReRoomCreateRoomCommand: no room"));
    }
    dispatch(MeetingEvent(MeetingEvent::MEETING_STATUS_CHANGE, MeetingStatus::GROUP_STATUS));
    dispatch(MeetingEvent(MeetingEvent::MEETING_MODE_CHANGE));
}

} // namespace vexa::lib
