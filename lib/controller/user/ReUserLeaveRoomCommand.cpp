/*
 * Handles the notice that a user has left a room. For the own user it ends the session's streams,
 * chat, media and raised hand; for another user it updates that user and, if the room was the own
 * one, closes their audio and video and lowers their hand. Both paths then record the room left
 * and take the user off its list.
 */
#include "lib/controller/user/ReUserLeaveRoomCommand.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/user/PackUserOut_2.h"
#include "lib/user/IAuthController.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReUserLeaveRoomCommand::resolve() {
    userModel_ = inject<IUserModel>();
    systemModel_ = inject<ISystemModel>();
    streamModel_ = inject<IStreamModel>();
    roomModel_ = inject<IRoomModel>();
    fileModel_ = inject<IFileModel>();
}

void ReUserLeaveRoomCommand::execute() {
    const auto out = event<PackUserEvent>().outAs<PackUserOut_2>();
    if (!out) return;
    auto users = userModel_;
    user = users->getUser(out->userId);
    userself = users->userself();
    roomLeft = out->roomId;
    // This also has to precede the comparison below: with both users null they would be equal, and
    // selfLeave would dereference null.
    if (!user || !user->uservo()) {
        Logger::log(QStringLiteral("ReUserLeaveRoomCommand unknown user %1 left room %2")
                        .arg(out->userId)
                        .arg(roomLeft));
        return;
    }
    if (user == userself) {
        selfLeave();
    } else {
        user->updateLeaveRoom(roomLeft);
        // Users leaving some other room have nothing to close in the own room, so only the record
        // and list are updated for them.
        if (userself && roomLeft == userself->roomId()) {
            if (auto auth = user->authController()) {
                const auto audio = auth->checkAudioAuth();
                // A close event is sent only for a user who both holds the right and has the
                // device open; the video check below works the same way.
                if (audio.auth() && audio.opened())
                    dispatch(UserAudioEvent(UserAudioEvent::CLOSE, user->userId()));
                const auto video = auth->checkVideoAuth();
                if (video.auth() && video.opened())
                    dispatch(UserVideoEvent(UserVideoEvent::CLOSE, user->userId()));
            }
            users->stopHandsUp(user->roomId(), user->userId());
            updateVideoUI(user->userId());
        }
    }
    // Done after either path, so the steps above still see the previous last room.
    user->uservo()->setLastRoomId(roomLeft);
    users->removeRoomUId(roomLeft, user->userId(), user->uservo()->role);
}

// execute calls this once user is known to be non-null and the same as userself, which is why
// userself is used unchecked.
void ReUserLeaveRoomCommand::selfLeave() {
    systemModel_->setLoginSuccessed(false);
    streamModel_->closeAll();
    dispatch(ChatOutPanelEvent(ChatOutPanelEvent::CLEAR));
    dispatch(MediaPlayerEvent(MediaPlayerEvent::CLOSE));
    // A focusMediaId of 0 means no media is in focus, and then no MediaEvent is needed.
    if (const RoomVOPtr room = roomModel_->getRoomById(userself->roomId()); room && room->focusMediaId) {
        // The event carries the file itself, so a file the model doesn't know is skipped; the
        // media player's own close event has gone out already.
        if (const FileVOPtr file = fileModel_->getFile(room->focusMediaId)) {
            MediaEvent close(MediaEvent::CLOSE);
            close.fileId = room->focusMediaId;
            close.file = file;
            dispatch(close);
        }
    }
    userModel_->stopHandsUp(userself->roomId(), userself->userId());
}

} // namespace vexa::lib
