#include "app/controller/top/TopViewLogoutBtnClick.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using namespace vexa::lib;

void TopViewLogoutBtnClick::execute() {
    auto vo = std::make_shared<AlertVO>();
    vo->type = AlertConstants::SIGN_OUT;
    vo->closeIsShow = false;
    vo->title = LanguageUtil::getInstance().getText(560);
    vo->depictStr = LanguageUtil::getInstance().getText(ErrorConstants::ALERT_CLOSE_SELF);
    // This command is gone by the time a button is tapped; the map lives as long as the context.
    fw::CommandMap& map = commandMap();
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&map] { map.execute<ExitCommand>(); }),
                   AlertBtnVO(AlertConstants::BUTTON_CANCEL)};
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::app
