/*
 * Stores the rooms and settings, corrects the registered users from the brief records and marks
 * the hosts, which happens for each list received. The part after that runs once, guarded by the
 * login flag in the system model: it announces the arrival, checks streams, starts the audio and
 * refreshes the user list. Users must already be registered, as this command adds none.
 */
#include "lib/controller/session/ReRoomGetRoomListCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/UserConstants.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {
const int ARRIVAL_TEXT = 535;
}

void ReRoomGetRoomListCommand::resolve() {
    roomModel_ = inject<IRoomModel>();
    roomSettingModel_ = inject<IRoomSettingModel>();
    userModel_ = inject<IUserModel>();
    systemModel_ = inject<ISystemModel>();
    messageModel_ = inject<IMessageModel>();
}

void ReRoomGetRoomListCommand::execute() {
    result = event<PackRoomGetRoomListEvent>().result;
    Logger::log(QStringLiteral("[登录][lib] ReRoomGetRoomListCommand"));
    roomModel_->initRooms(result.roomList);
    roomSettingModel_->initRoomsSetting(result.roomSettingList);

    auto users = userModel_;
    for (const UserVOPtr& brief : result.userList) {
        if (!brief) continue;
        const IUserPtr user = users->getUser(brief->userId);
        // The brief record only amends a known user; one not yet registered is skipped.
        if (!user || !user->uservo()) continue;
        if (user->uservo()->role != brief->role) {
            if (!UserConstants::ALL_ROLES.contains(brief->role)) {
                Logger::error(QStringLiteral("error"),
                              QStringLiteral("ReRoomGetRoomListCommand unknown role %1 of user %2")
                                  .arg(brief->role)
                                  .arg(brief->userId));
            } else {
                // Through the registry, so the user moves to the new role's list.
                UserVO changed;
                // The role is changed on a copy, so the registered record still has the old role
                // when updateUserVO gets the new one.
                changed.copyFrom(*user->uservo());
                changed.role = brief->role;
                users->updateUserVO(brief->userId, changed);
            }
        }
        // Names are taken over even if the role was unknown and rejected.
        user->updateNames(*brief);
    }

    for (const RoomVOPtr& room : result.roomList) {
        if (!room) continue;
        const IUserPtr host = users->getUser(room->hosterId);
        // A room whose host is not registered stays without a host mark.
        if (!host || !host->uservo()) continue;
        users->setHostIds(room->hosterId, {room->roomId});
        host->updateIsHost(true);
    }

    auto system = systemModel_;
    const IUserPtr self = users->userself();
    // Later lists stop here. Without an own user the flag stays false, so the next list can still
    // complete the login.
    if (system->loginSuccessed() || !self || !self->uservo()) return;
    // Set before the events go out, so a list handled during one of them would not start the login
    // part again.
    system->setLoginSuccessed(true);
    messageModel_->sendMarqueeMsg(*self->uservo(), ARRIVAL_TEXT);
    dispatch(CheckUserStreamsEvent(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, self->roomId(), self->userId()));
    // INIT is raised only if the own participant is not marked as main teacher.
    if (self->uservo()->mainTeacher != UserConstants::MAIN_TEACHER) {
        Logger::log(QStringLiteral("主讲老师 ReRoomGetRoomListCommand"));
        dispatch(MaintTeacherEvent(MaintTeacherEvent::INIT));
    }
    Logger::log(QStringLiteral("audio ReRoomGetRoomListCommand InitUsersAudioCommand"));
    commandMap().execute<InitUsersAudioCommand>();
    dispatch(UserListEvent(UserListEvent::UPDATE));
    // Comes last and passes on the paint right the controller works out at this point; without a
    // controller it is left as it is.
    if (const auto controller = self->authController())
        self->updatePaintAuth(controller->checkPaintAuth().auth(), true);
}

} // namespace vexa::lib
