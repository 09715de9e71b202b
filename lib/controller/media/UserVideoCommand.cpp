/*
 * Adds the video side to the shared stream preparation: the stream is resolved from a video event,
 * the own room's video users are recounted, and the setting gets its buffer and transport values.
 * applyOpenSettings writes into the setting that initStream creates, so it has to come second.
 */
#include "lib/controller/media/UserVideoCommand.h"

#include "lib/constants/UserConstants.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/StreamUtil.h"

namespace vexa::lib {

void UserVideoCommand::resolve() {
    UserStreamCommand::resolve();
    userModel_ = inject<IUserModel>();
}

void UserVideoCommand::initStream() {
    resolveStream(event<UserVideoEvent>().userId, QStringLiteral("video"));
    // Without an own user there is no room to recount, and the stream fields are filled all the
    // same.
    if (self) userModel_->updateRoomVideoUserNum(self->roomId());
}

bool UserVideoCommand::isMainTeacher() const {
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    // An unknown participant, or one without a record, counts as not being the main teacher.
    return vo && vo->mainTeacher == UserConstants::MAIN_TEACHER;
}

void UserVideoCommand::applyOpenSettings() {
    const UserVOPtr owner = user ? user->uservo() : nullptr;
    const int role = owner ? owner->role : UserRoleType::MEMBER;
    // Video takes no per-user voice setting: only the role decides.
    StreamUtil::checkBufferTime(*setting, role);
    setting->useJitterBuffer = ClientConfig::useJitterBuffer;
    setting->maxPauseBufferTime = ClientConfig::maxPauseBufferTime;
    setting->videoReliable = ClientConfig::videoReliable;
    setting->profile = ClientConfig::profile;
    setting->level = ClientConfig::level;
}

} // namespace vexa::lib
