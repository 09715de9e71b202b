/*
 * Disconnects the socket, drops the audio and video connections and stops the heartbeat, and only
 * then hands over to ErrorCommand::execute(). The alert offers a single confirm button, whose
 * callback closes the client through onOK().
 */
#include "lib/controller/link/ReMeetingClosedCommand.h"
#include "lib/constants/AlertConstants.h"
#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReMeetingClosedCommand::resolve() {
    // The override replaces the base version, so the base must be called for ErrorCommand to get
    // its own dependencies.
    ErrorCommand::resolve();
    socketService_ = inject<ISocketService>();
    streamService_ = inject<IStreamService>();
    heatBeatModel_ = inject<IHeatBeatModel>();
}

void ReMeetingClosedCommand::execute() {
    Logger::log(QStringLiteral("ReMeetingClosedCommand the session was closed"));
    socketService_->disConnect();
    auto streams = streamService_;
    streams->distory(FMSNetConnectSuccessed::AUDIO_FMS);
    streams->distory(FMSNetConnectSuccessed::VIDEO_FMS);
    // A closed session has nothing to keep alive.
    heatBeatModel_->stop();
    ErrorCommand::execute();
}

std::unique_ptr<AlertEvent> ReMeetingClosedCommand::alertEvent() {
    auto vo = std::make_shared<AlertVO>();
    vo->title = LanguageUtil::getInstance().getText(560);
    vo->depictStr = LanguageUtil::getInstance().getText(543);
    vo->type = AlertConstants::SIGN_OUT;
    vo->closeIsShow = false;
    // The lambda calls the virtual onOK(), so a subclass can change the button's action. It
    // captures this as a plain pointer, which has to be valid when the button is pressed.
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { onOK(); }))};
    return std::make_unique<AlertEvent>(AlertEvent::OPEN, vo);
}

void ReMeetingClosedCommand::onOK() {
    ExternalInterfaceUtils::closeTC4PC();
}

} // namespace vexa::lib
