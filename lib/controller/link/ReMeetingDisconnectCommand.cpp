/*
 * Removes a disconnected user from the user model and uses his last record to decide which events
 * follow.
 */
#include "lib/controller/link/ReMeetingDisconnectCommand.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReMeetingDisconnectCommand::resolve() {
    userModel_ = inject<IUserModel>();
    messageModel_ = inject<IMessageModel>();
}

void ReMeetingDisconnectCommand::execute() {
    const auto& notice = event<PackMeetingEvent>();
    if (!notice.obj) return;
    const int roomId = notice.obj->roomId;
    const int userId = notice.obj->userId;
    Logger::log(QStringLiteral("ReMeetingDisconnectCommand room %1 user %2").arg(roomId).arg(userId));

    auto users = userModel_;
    const IUserPtr self = users->userself();
    // With the own user in room 5 and a notice for room 8, the raised hand, ticker and second-user
    // steps are skipped, but the stream CLOSE events still go out.
    const bool ownRoom = self && self->roomId() == roomId;
    // Has to precede removeUser(), while getUser() can still find him.
    if (ownRoom && users->getUser(userId)) users->stopHandsUp(roomId, userId);

    // The returned pointer keeps his record readable after the removal.
    const IUserPtr removed = users->removeUser(userId);
    if (removed && removed->uservo()) {
        const UserVOPtr record = removed->uservo();
        if (record->isVideoOn) dispatch(UserVideoEvent(UserVideoEvent::CLOSE, userId));
        if (record->isSpeakOn) dispatch(UserAudioEvent(UserAudioEvent::CLOSE, userId));
        if (ownRoom) {
            messageModel_->sendMarqueeMsg(*record, 536);
            dispatch(UserVideoEvent(UserVideoEvent::CHECK_SECOND_USER, userId));
        }
    }
    // Stands outside the removal check, so the role is cleared even if removeUser() returned null.
    if (const IUserPtr teacher = users->instructor(); teacher && teacher->userId() == userId)
        users->setInstructor(nullptr);
}

} // namespace vexa::lib
