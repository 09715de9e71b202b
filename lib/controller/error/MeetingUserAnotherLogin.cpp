/*
 * Takes this client out of the session after the same account has logged in elsewhere. The base
 * error command runs first, then sound is closed through its own command, and then the socket and
 * all streams are disconnected. Confirming the alert calls closeTC4PC().
 */
#include "lib/controller/error/MeetingUserAnotherLogin.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/controller/stream/CloseAllSoundCommand.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

void MeetingUserAnotherLogin::resolve() {
    ErrorCommand::resolve();
    socketService_ = inject<ISocketService>();
    streamService_ = inject<IStreamService>();
}

void MeetingUserAnotherLogin::execute() {
    ErrorCommand::execute();
    // Sound is closed while the socket and the streams have not yet been told to disconnect; keep
    // it ahead of those two calls.
    commandMap().execute<CloseAllSoundCommand>();
    socketService_->disConnect();
    streamService_->disConnectAll();
}

AlertVOPtr MeetingUserAnotherLogin::alertVo() {
    return confirmAlert(LanguageUtil::getInstance().getText(562), AlertConstants::REPEAT);
}

QString MeetingUserAnotherLogin::msg() {
    return LanguageUtil::getInstance().getText(
        ErrorConstants::textId(ErrorConstants::SESSION_USER_ANOTHER_LOGIN));
}

void MeetingUserAnotherLogin::confirm() {
    ExternalInterfaceUtils::closeTC4PC();
}

} // namespace vexa::lib
