/*
 * Shows or hides the waiting view as loading and login events arrive, and announces each such step
 * on the bus for other listeners.
 */
#include "app/view/WaitingMediator.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/WaitingViewEvent.h"

namespace vexa::app {

using namespace vexa::lib;

void WaitingMediator::onRegister() {
    // Every trigger tells the others, also when the spinner already was in that state.
    auto show = [this](const fw::Event&) {
        // The view changes before the announcement goes out, so listeners that react to it find
        // the spinner already up.
        view().show();
        dispatch(WaitingViewEvent(WaitingViewEvent::TELL_OTHER_SHOW));
    };
    auto hide = [this](const fw::Event&) {
        view().hide();
        dispatch(WaitingViewEvent(WaitingViewEvent::TELL_OTHER_CLOSE));
    };
    addContextListener(LoginEvent::LOGIN_SUCCESSED, hide);
    addContextListener(WaitingViewEvent::SHOW_WAITING, show);
    // A load start opens the spinner; a finished image or file, a cancel or an error closes it, so
    // a failed load does not leave it standing.
    addContextListener(FileLoadEvent::LOAD_START, show);
    addContextListener(FileLoadEvent::LOAD_IMAGE_COMPLETE, hide);
    addContextListener(FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, hide);
    addContextListener(FileLoadEvent::CANCEL_LOADING, hide);
    addContextListener(LoadEvent::ERROR, hide);
}

} // namespace vexa::app
