/*
 * Stores a participant's reported camera state and raises the event that opens or closes his
 * video. execute() fills uservo, user, userself and leader before it calls videoOn() or
 * videoOff(), which rely on them without looking anything up again.
 */
#include "lib/controller/user/ReUserSynVideoCommand.h"
#include "lib/constants/UserConstants.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/user/PackUserSynVideoEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReUserSynVideoCommand::resolve() {
    userModel_ = inject<IUserModel>();
}

void ReUserSynVideoCommand::execute() {
    uservo = event<PackUserSynVideoEvent>().user;
    if (!uservo) return;
    auto users = userModel_;
    user = users->getUser(uservo->userId);
    if (!user) {
        Logger::log(QStringLiteral("ReUserSynVideoCommand unknown user %1 ignored").arg(uservo->userId));
        return;
    }
    userself = users->userself();
    user->updateVideoOn(uservo->isVideoOn);
    if (userself) leader = users->getRoomLeader(userself->roomId());
    if (uservo->isVideoOn)
        videoOn();
    else
        videoOff();
}

void ReUserSynVideoCommand::videoOn() {
    // The order matters: a main teacher who also leads the own room takes the leader path, where
    // his video can be hidden.
    if (leader && leader == user)
        leaderVideoOn();
    else if (uservo->mainTeacher == UserConstants::MAIN_TEACHER)
        mainTeacherVideoOn();
    else
        userVideoOn();
    if (userself) userModel_->updateRoomVideoUserNum(userself->roomId());
}

void ReUserSynVideoCommand::mainTeacherVideoOn() {
    dispatch(UserVideoEvent(UserVideoEvent::OPEN, user->userId()));
}

void ReUserSynVideoCommand::leaderVideoOn() {
    // A missing own record counts as not hiding, so the leader's video is opened then.
    const bool hide = userself && userself->uservo() && userself->uservo()->hideLeaderVideo;
    // With hiding set, a CLOSE is raised although the camera has just gone on.
    dispatch(UserVideoEvent(hide ? UserVideoEvent::CLOSE : UserVideoEvent::OPEN, user->userId()));
    updateLeaderUI();
}

void ReUserSynVideoCommand::videoOff() {
    dispatch(UserVideoEvent(UserVideoEvent::CLOSE, user->userId()));
}

} // namespace vexa::lib
