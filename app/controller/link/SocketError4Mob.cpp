#include "app/controller/link/SocketError4Mob.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

void SocketError4Mob::execute() {
    dispatch(lib::WaitingViewEvent(lib::WaitingViewEvent::SHOW_WAITING,
                                   lib::LanguageUtil::getInstance().getText(520)));
    lib::SocketErrorCommand::execute();
}

} // namespace vexa::app
