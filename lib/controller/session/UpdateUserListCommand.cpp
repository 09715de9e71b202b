#include "lib/controller/session/UpdateUserListCommand.h"

#include "lib/constants/RoomConstants.h"
#include "lib/constants/UserConstants.h"
#include "lib/events/UserListEvent.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"

namespace vexa::lib {

void UpdateUserListCommand::resolve() {
    userModel_ = inject<IUserModel>();
    settingModel_ = inject<ISettingModel>();
}

void UpdateUserListCommand::execute() {
    auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!self) return;
    const int room = self->roomId();

    QList<int> roles = UserConstants::ALL_ROLES;
    bool selfFirst = true;
    if (room == RoomConstants::MAIN_ROOM_ID) {
        // Embedded guests are not listed in the main room.
        roles.removeLast();
        selfFirst = settingModel_->globalSetting()->isVideoTeaching;
    }

    UserListEvent list(UserListEvent::UPDATE_LIST);
    list.roomId = room;
    // The registry holds one participant per id, so its head count is the meeting's (without copying
    // every participant on each join notice of a big class).
    list.allNum = users->getMeetingUserNum();
    // Built on first read, from the registry as it stands then (a listener runs inside this dispatch).
    list.setUserlist([weak = std::weak_ptr<IUserModel>(users), room, roles, selfFirst] {
        const auto registry = weak.lock();
        return registry ? registry->getRoomUserVOs(room, roles, false, selfFirst) : QList<UserVOPtr>();
    });
    dispatch(list);
}

} // namespace vexa::lib
