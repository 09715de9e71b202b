/*
 * Sends a tab change to the view in use, after the base has handled the notice.
 */
#include "app/controller/session/ReSystemSyncNavTab4Mob.h"

#include "app/model/IUIModel.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/VideoViewEvent.h"

namespace vexa::app {

void ReSystemSyncNavTab4Mob::resolve() {
    lib::ReSystemSyncNavTabCommand::resolve();
    uIModel_ = inject<IUIModel>();
}

void ReSystemSyncNavTab4Mob::execute() {
    ReSystemSyncNavTabCommand::execute();
    // roomvo and tab are inherited, so they are read only after the base's execute(); without a
    // room nothing is dispatched.
    if (!roomvo) return;
    if (uIModel_->showTeacherCamera())
        dispatch(lib::VideoViewEvent(lib::VideoViewEvent::UPDATE_BTNS_VISIBLE, tab));
    else
        dispatch(lib::MainViewEvent(lib::MainViewEvent::CHANGE_VIEWS_VISIBLE, tab));
}

} // namespace vexa::app
