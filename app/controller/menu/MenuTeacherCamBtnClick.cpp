/*
 * Puts the host of the own room on the video area. The own user gives the room id, the room gives
 * the host's id, and that id goes to the video view, the main view and the photo request.
 */
#include "app/controller/menu/MenuTeacherCamBtnClick.h"
#include "app/model/IUIModel.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace vexa::lib;

void MenuTeacherCamBtnClick::resolve() {
    uIModel_ = inject<IUIModel>();
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void MenuTeacherCamBtnClick::execute() {
    // Set before the lookup, so the choice stands even when the room is not listed yet;
    // ReRoomGetRoomList4Mob reads the flag on a later list and shows the teacher then.
    uIModel_->setShowTeacherCamera(true);
    const IUserPtr self = userModel_->userself();
    // A missing own user also yields a null room, so the one check below covers both cases.
    const RoomVOPtr room = self ? roomModel_->getRoomById(self->roomId()) : nullptr;
    if (!room) {
        // Nothing to show yet: the room list has not named the host.
        Logger::log(QStringLiteral("MenuTeacherCamBtnClick: own room not listed"));
        return;
    }
    dispatch(VideoViewEvent(VideoViewEvent::SHOW_TEACHER, room->hosterId));
    dispatch(MainViewEvent(MainViewEvent::SHOW_VIDEO_VIEW, room->hosterId));
    HttpUserGetPhotoEvent photo(HttpUserGetPhotoEvent::GET_PHOTO);
    photo.userId = room->hosterId;
    dispatch(photo);
}

} // namespace vexa::app
