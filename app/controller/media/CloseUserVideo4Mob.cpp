/*
 * Extends the shared closing steps for the main teacher: once the video is closed, it announces
 * the teacher to the video view and requests the photo.
 */
#include "app/controller/media/CloseUserVideo4Mob.h"

#include "app/model/IUIModel.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"

namespace vexa::app {

void CloseUserVideo4Mob::resolve() {
    lib::CloseUserVideoCommand::resolve();
    uIModel_ = inject<IUIModel>();
}

void CloseUserVideo4Mob::afterClose() {
    lib::CloseUserVideoCommand::afterClose();
    // Other users, or another display mode, need nothing beyond the base class's work.
    if (!isMainTeacher() || !uIModel_->showTeacherCamera()) return;
    // Carries the bare user id, the form VideoViewShowTeacherCommand expects.
    dispatch(lib::VideoViewEvent(lib::VideoViewEvent::SHOW_TEACHER, userId));
    lib::HttpUserGetPhotoEvent photo(lib::HttpUserGetPhotoEvent::GET_PHOTO);
    photo.userId = userId;
    dispatch(photo);
}

} // namespace vexa::app
