/*
 * Handles a closed socket together with SocketError4Mob. sendError() passes the event there, and
 * SocketError4Mob runs this command again once conect_times() reaches conect_max_times(). The
 * alert built here then leads to confirm(), which prepares a fresh connection, or to cancel(),
 * which exits.
 */
#include "app/controller/link/SocketClose4Mob.h"
#include "app/controller/link/SocketError4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/controller/stream/OpenAllSoundCommand.h"
#include "lib/events/ConnectServiceEvent.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace vexa::lib;

void SocketClose4Mob::resolve() {
    lib::SocketCloseCommand::resolve();
    socketService_ = inject<ISocketService>();
    streamModel_ = inject<IStreamModel>();
    systemModel_ = inject<ISystemModel>();
}

void SocketClose4Mob::sendError() {
    // The raw event is handed on, so the error command works with the event that started this one.
    commandMap().execute<SocketError4Mob>(rawEvent());
}

AlertVOPtr SocketClose4Mob::alertVo() {
    AlertVOPtr vo = confirmAlert(LanguageUtil::getInstance().getText(TITLE), AlertConstants::SERVER_DOZE);
    // These two buttons replace the list that confirmAlert() set up, each tied to its own method.
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_REJOIN, buttonCallback([this] { confirm(); })),
                   AlertBtnVO(AlertConstants::BUTTON_LEAVE, buttonCallback([this] { cancel(); }))};
    return vo;
}

// The attempt count has to go back to 0: left at the maximum, the next socket error would make
// SocketError4Mob give up at once instead of trying again.
void SocketClose4Mob::confirm() {
    Logger::log(QStringLiteral("SocketClose4Mob rejoin"));
    // Everything the give-up took down comes up again the way the session start brought it up: the
    // sound, then both media connections and, once they stand, the socket and the meeting login.
    socketService_->setConect_times(0);
    streamModel_->reset();
    auto system = systemModel_;
    // The three success flags belong to the lost session and are lowered before
    // ConnectServiceEvent starts the new one.
    system->setAudioNcSuccessed(false);
    system->setVideoNcSuccessed(false);
    system->setLoginSuccessed(false);
    SoundManager::getInstance().globalVolume(1);
    commandMap().execute<OpenAllSoundCommand>();
    dispatch(WaitingViewEvent(WaitingViewEvent::SHOW_WAITING, LanguageUtil::getInstance().getText(520)));
    dispatch(ConnectServiceEvent());
}

void SocketClose4Mob::cancel() {
    commandMap().execute<ExitCommand>();
}

} // namespace vexa::app
