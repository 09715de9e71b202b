/*
 * Brings the screen in line with the own user once the base has taken in a room list. The hands-up
 * button comes first, then the teacher's video and photo if the camera is chosen, then the login
 * notice, and last the own speaking flag and audio right. Without an own user record none of these
 * steps is taken.
 */
#include "app/controller/session/ReRoomGetRoomList4Mob.h"
#include "app/model/IUIModel.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

void ReRoomGetRoomList4Mob::resolve() {
    lib::ReRoomGetRoomListCommand::resolve();
    userModel_ = inject<lib::IUserModel>();
    uIModel_ = inject<IUIModel>();
    roomModel_ = inject<lib::IRoomModel>();
}

void ReRoomGetRoomList4Mob::execute() {
    ReRoomGetRoomListCommand::execute();
    const lib::IUserPtr self = userModel_->userself();
    if (!self || !self->uservo()) {
        lib::Logger::error(QStringLiteral("error"), QStringLiteral("ReRoomGetRoomList4Mob without own user"));
        return;
    }
    dispatch(lib::MenuViewEvent(self->isTrial() ? lib::MenuViewEvent::HIDE_HANDSUP_BTN
                                                : lib::MenuViewEvent::SHOW_HANDSUP_BTN));
    // Catches up a camera tap made before the room was listed, when MenuTeacherCamBtnClick had set
    // the flag but found no host to show.
    if (uIModel_->showTeacherCamera()) {
        // An unlisted room skips only the teacher's part; the login notice below still goes out.
        if (const lib::RoomVOPtr room = roomModel_->getRoomById(self->roomId())) {
            dispatch(lib::VideoViewEvent(lib::VideoViewEvent::SHOW_TEACHER, room->hosterId));
            lib::HttpUserGetPhotoEvent photo(lib::HttpUserGetPhotoEvent::GET_PHOTO);
            photo.userId = room->hosterId;
            dispatch(photo);
        }
    }
    dispatch(lib::LoginEvent(lib::LoginEvent::LOGIN_SUCCESSED));
    self->updateSpeakOn(self->uservo()->isSpeakOn, true);
    // The audio right is worked out afresh by the controller; without a controller it is left as
    // it stands.
    if (const auto controller = self->authController())
        self->updateAudioAuth(controller->checkAudioAuth().auth(), true);
}

} // namespace vexa::app
