#include "app/controller/link/SocketError4Mob.h"
#include "app/controller/link/SocketClose4Mob.h"
#include "framework/CommandMap.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

void SocketError4Mob::resolve() {
    lib::SocketErrorCommand::resolve();
    socketService_ = inject<lib::ISocketService>();
}

void SocketError4Mob::execute() {
    dispatch(lib::WaitingViewEvent(lib::WaitingViewEvent::SHOW_WAITING,
                                   lib::LanguageUtil::getInstance().getText(520)));
    // With the attempts used up the mobile close road gives up, so its alert is the one shown.
    auto socket = socketService_;
    if (socket->conect_times() >= socket->conect_max_times()) {
        commandMap().execute<SocketClose4Mob>(rawEvent());
        return;
    }
    lib::SocketErrorCommand::execute();
}

} // namespace vexa::app
