/*
 * Supplies the alert hooks of ErrorCommand: a confirm alert built with REPEAT, the video-connect
 * error text, and a reload through ExternalInterfaceUtils as the confirm action.
 */
#include "lib/controller/link/NetConnectErrorCommand.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

AlertVOPtr NetConnectErrorCommand::alertVo() {
    return confirmAlert(QString(), AlertConstants::REPEAT);
}

QString NetConnectErrorCommand::msg() {
    return LanguageUtil::getInstance().getText(ErrorConstants::ERROR_VIDEO_CONNECT);
}

void NetConnectErrorCommand::confirm() {
    ExternalInterfaceUtils::reLoad();
}

} // namespace vexa::lib
