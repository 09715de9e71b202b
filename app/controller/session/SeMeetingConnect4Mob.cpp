/*
 * Answers a refused port with an alert whose single button runs ExitCommand.
 */
#include "app/controller/session/SeMeetingConnect4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using namespace vexa::lib;

// The port number is left unnamed because the alert's text is the same whatever the port.
void SeMeetingConnect4Mob::refusePort(int) {
    auto vo = std::make_shared<AlertVO>();
    vo->title = LanguageUtil::getInstance().getText(560);
    vo->depictStr = LanguageUtil::getInstance().getText(ErrorConstants::ERROR_SOCKET_CONNECT);
    vo->type = AlertConstants::SERVER_DOZE;
    vo->closeIsShow = false;
    // The map's address is captured instead of this, because the button can be tapped after the
    // command is gone. With the close control hidden, this button is the one choice the alert
    // offers.
    vo->typeArr = {
        AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [map = &commandMap()] { map->execute<ExitCommand>(); })};
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::app
