/*
 * Chooses whose video to open in the own room and dispatches the OPEN events. This needs the video
 * connection, a finished login and the own user. With isVideoTeaching set, each listed video user
 * is opened; otherwise one is, taken from the own user's stored choice or, failing that, from the
 * head of the list. The room's video user number is updated at the end in both cases.
 */
#include "lib/controller/media/InitUsersVideoCommand.h"

#include "lib/controller/media/UserVideoCommand.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/Logger.h"

#include <algorithm>

namespace vexa::lib {

void InitUsersVideoCommand::resolve() {
    streamService_ = inject<IStreamService>();
    systemModel_ = inject<ISystemModel>();
    userModel_ = inject<IUserModel>();
    settingModel_ = inject<ISettingModel>();
}

void InitUsersVideoCommand::execute() {
    const bool connected = streamService_->hasConnected(UserVideoCommand::VIDEO_FMS);
    const bool loggedIn = systemModel_->loginSuccessed();
    auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!connected || !loggedIn || !self) {
        Logger::log(QStringLiteral("InitUsersVideoCommand: %1 connected=%2 loginSuccessed=%3")
                        .arg(UserVideoCommand::VIDEO_FMS)
                        .arg(connected)
                        .arg(loggedIn));
        return;
    }
    const int room = self->roomId();
    const QList<IUserPtr> videoUsers = users->getRoomVideoUsers(room);
    const auto global = settingModel_->globalSetting();
    if (global && global->isVideoTeaching) {
        for (const IUserPtr& user : videoUsers)
            dispatch(UserVideoEvent(UserVideoEvent::OPEN, user->userId()));
    } else if (!videoUsers.isEmpty()) {
        const UserVOPtr own = self->uservo();
        int selected = own ? own->lastVideoUserId : 0;
        // An id of 0 means that nobody has been chosen yet. With users 12 and 15 listed, 12 is
        // taken and passed to selectVideoUser().
        if (selected == 0) {
            selected = videoUsers.first()->userId();
            self->selectVideoUser(selected, videoUsers.first());
        }
        // A stored choice may no longer be in the list. If 15 is stored and the list holds 12 and
        // 18, nothing is opened and the stored choice stays.
        const bool listed = std::any_of(videoUsers.begin(), videoUsers.end(),
                                        [selected](const IUserPtr& u) { return u->userId() == selected; });
        if (listed) dispatch(UserVideoEvent(UserVideoEvent::OPEN, selected));
    }
    users->updateRoomVideoUserNum(room);
}

} // namespace vexa::lib
