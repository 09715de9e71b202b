/*
 * Chooses a room from the meeting status and joins the own user to it. A result of 0 stands for no
 * choice and falls back to the main room, so a missing meeting or an unlisted status still leads
 * somewhere.
 */
#include "lib/controller/meeting/CheckMeetingStatusAndJoinRoom.h"
#include "lib/constants/MeetingStatus.h"
#include "lib/constants/RoomConstants.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void CheckMeetingStatusAndJoinRoom::resolve() {
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
    systemModel_ = inject<ISystemModel>();
}

void CheckMeetingStatusAndJoinRoom::execute() {
    const IUserPtr self = userModel_->userself();
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    int room = 0;
    if (self && meeting) {
        switch (meeting->status) {
        case MeetingStatus::MAIN_STATUS:
            room = self->roomId();
            break;
        case MeetingStatus::GROUP_STATUS:
            // The group status returns the user to the last room; a last room of 0 ends up in the
            // main room below.
            room = self->uservo() ? self->uservo()->lastRoomId() : 0;
            break;
        case MeetingStatus::TEMP_MAIN_STATUS:
            room = RoomConstants::MAIN_ROOM_ID;
            break;
        default:
            break;
        }
    }
    // Cleared before the join and even when there is no own user. While it is false,
    // FMSNetConnectSuccessed does not initialise the users' audio or video.
    systemModel_->setLoginSuccessed(false);
    if (room == 0) room = RoomConstants::MAIN_ROOM_ID;
    if (!self) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("CheckMeetingStatusAndJoinRoom without own user"));
        return;
    }
    self->joinRoom(room);
}

} // namespace vexa::lib
