/*
 * Registers the listed users, then walks the same list to set host marks and speaking rights on
 * the registered participants. Registration must come first, because the second pass finds each
 * user through the model. A reply for the whole meeting ends with the request for all rooms, so
 * that room list is asked for once the users are in place.
 */
#include "lib/controller/session/ReUserGetRoomUsersCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/RoomConstants.h"
#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/controller/session/GetMeetingRooms.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

// True for a role that is none of the two trial roles nor the embedded guest; these three get no
// automatic speaking right.
bool ReUserGetRoomUsersCommand::notTrial(int role) {
    return role != UserRoleType::TRIAL && role != UserRoleType::TRIAL_ALL &&
           role != UserRoleType::EMBED_GUEST;
}

void ReUserGetRoomUsersCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void ReUserGetRoomUsersCommand::execute() {
    const PackUser0ut_5& result = event<PackUserGetRoomUsersEvent>().result;
    Logger::log(QStringLiteral("[lib] ReUserGetRoomUsersCommand 获取房间中的用户列表返回:"));
    auto users = userModel_;
    users->addUsers(result.uservos);

    const IUserPtr self = users->userself();
    // Read after addUsers, which may have registered the own participant. The 0 is a mere filler,
    // as selfRoom is then null and the host step is skipped.
    const int selfRoomId = self ? self->roomId() : 0;
    const RoomVOPtr selfRoom = self ? roomModel_->getRoomById(selfRoomId) : nullptr;
    if (self && !selfRoom)
        Logger::error(
            QStringLiteral("error"),
            QStringLiteral("ReUserGetRoomUsersCommand own room %1 not known, no host marks").arg(selfRoomId));

    for (const UserVOPtr& record : result.uservos) {
        if (!record) continue;
        // The registered participant, which may carry another record than the list's.
        const IUserPtr user = users->getUser(record->userId);
        if (!user) {
            // addUsers dropped it (a role without a participant kind).
            Logger::error(
                QStringLiteral("error"),
                QStringLiteral("ReUserGetRoomUsersCommand user %1 not registered").arg(record->userId));
            continue;
        }
        // Only members of the own room are marked here, since only that room's host is looked up.
        if (selfRoom && record->roomId == selfRoomId) {
            // If user 12 hosts room 5, user 12 gets {5} and the others in it get an empty list,
            // which is passed on as well.
            const QList<int> hosts =
                selfRoom->hosterId == record->userId ? QList<int>{selfRoomId} : QList<int>{};
            record->hostIds = hosts;
            users->setHostIds(record->userId, hosts);
        }
        // Outside the main room participants may speak without asking, so the right, the audio
        // state and the speaking state are all switched on.
        if (record->roomId != RoomConstants::MAIN_ROOM_ID && notTrial(record->role)) {
            const bool isSelf = self && record->userId == self->userId();
            if (const auto controller = user->authController()) controller->setAudioAuth(UserAuthType::SPEAK);
            user->updateAudioAuth(true, isSelf);
            user->updateSpeakOn(true, isSelf);
        }
    }

    // Replies for a single room end here without a further request.
    if (result.roomId == RoomConstants::MEETING_ROOM_USERS) commandMap().execute<GetMeetingRooms>();
}

} // namespace vexa::lib
