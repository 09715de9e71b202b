/*
 * Decides what follows a closed socket by comparing the attempts made with the allowed maximum.
 * While attempts remain, the event goes on to SocketErrorCommand, which counts and schedules the
 * next one. Otherwise sound, socket, media connections and heartbeat are shut down in that order,
 * and the inherited error handling runs last.
 */
#include "lib/controller/link/SocketCloseCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/controller/link/SocketErrorCommand.h"
#include "lib/controller/stream/CloseAllSoundCommand.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SocketCloseCommand::resolve() {
    ErrorCommand::resolve();
    socketService_ = inject<ISocketService>();
    streamService_ = inject<IStreamService>();
    heatBeatModel_ = inject<IHeatBeatModel>();
}

void SocketCloseCommand::execute() {
    Logger::log(QStringLiteral("SocketCloseCommand"));
    auto socket = socketService_;
    // SocketErrorCommand tests the same counter with the opposite condition and hands over to this
    // command, so the two cannot pass an event back and forth: at 3 of 3 this branch is skipped
    // and the shutdown runs.
    if (socket->conect_times() < socket->conect_max_times()) {
        sendError();
        return;
    }
    commandMap().execute<CloseAllSoundCommand>();
    Logger::log(QStringLiteral("SocketCloseCommand disConnect"));
    socket->disConnect();
    streamService_->disConnectAll();
    // Nothing would carry the heartbeat any more.
    heatBeatModel_->stop();
    ErrorCommand::execute();
}

void SocketCloseCommand::sendError() {
    commandMap().execute<SocketErrorCommand>(rawEvent());
}

AlertVOPtr SocketCloseCommand::alertVo() {
    return confirmAlert(LanguageUtil::getInstance().getText(536), AlertConstants::SERVER_DOZE);
}

QString SocketCloseCommand::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::ERROR_DISCONNECTED);
}

void SocketCloseCommand::confirm() {
    ExternalInterfaceUtils::reLoad();
}

} // namespace vexa::lib
