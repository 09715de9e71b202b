/*
 * Adds one step to the shared opening of a video: a request to show the video view for that user.
 */
#include "app/controller/media/OpenUserVideo4Mob.h"

#include "app/model/IUIModel.h"
#include "lib/events/MainViewEvent.h"

namespace vexa::app {

void OpenUserVideo4Mob::resolve() {
    lib::OpenUserVideoCommand::resolve();
    uIModel_ = inject<IUIModel>();
}

void OpenUserVideo4Mob::afterOpen() {
    lib::OpenUserVideoCommand::afterOpen();
    // Runs after the base step, and only for the main teacher in camera mode.
    if (!isMainTeacher() || !uIModel_->showTeacherCamera()) return;
    dispatch(lib::MainViewEvent(lib::MainViewEvent::SHOW_VIDEO_VIEW, userId));
}

} // namespace vexa::app
