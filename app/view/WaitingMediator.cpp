#include "app/view/WaitingMediator.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/WaitingViewEvent.h"

namespace vexa::app {

void WaitingMediator::onRegister() {
    addContextListener(lib::WaitingViewEvent::SHOW_WAITING, [this](const fw::Event&) {
        view().show();
        view().start();
        dispatch(lib::WaitingViewEvent(lib::WaitingViewEvent::TELL_OTHER_SHOW));
    });
    addContextListener(lib::LoginEvent::LOGIN_SUCCESSED, [this](const fw::Event&) {
        view().hide();
        view().stop();
        dispatch(lib::WaitingViewEvent(lib::WaitingViewEvent::TELL_OTHER_CLOSE));
    });
}

} // namespace vexa::app
