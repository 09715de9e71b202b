/*
 * Checks one participant in one room, both named by the event, and may send a single follow-up
 * event. The room must exist and the user must have a record, otherwise nothing is sent. A main
 * teacher leads to the INIT event; for others the audio rights decide whether an OPEN goes out.
 */
#include "lib/controller/media/CheckUserSteamsCommand.h"

#include "lib/constants/UserConstants.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void CheckUserSteamsCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void CheckUserSteamsCommand::execute() {
    const auto& check = event<CheckUserStreamsEvent>();
    const IUserPtr user = userModel_->getUser(check.userId);
    if (!roomModel_->getRoomById(check.roomId)) {
        Logger::log(QStringLiteral("CheckUserSteamsCommand: room %1 does not exist").arg(check.roomId));
        return;
    }
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    if (!vo) return;
    // Returns before the audio check, so a main teacher gets no separate audio event from here.
    if (vo->mainTeacher == UserConstants::MAIN_TEACHER) {
        dispatch(MaintTeacherEvent(MaintTeacherEvent::INIT));
        return;
    }
    const auto controller = user->authController();
    // Without a controller a default AudioAuthVO is tested instead.
    const AudioAuthVO audio = controller ? controller->checkAudioAuth() : AudioAuthVO();
    if (audio.auth() && audio.opened())
        dispatch(UserAudioEvent(UserAudioEvent::OPEN, check.userId));
    else
        Logger::log(QStringLiteral("CheckUserSteamsCommand: audio of %1 not opened").arg(check.userId));
}

} // namespace vexa::lib
