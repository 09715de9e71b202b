/*
 * Turns the error code of a PackErrorMessageEvent into the command that handles it, run through
 * the command map. Some codes go to mobile commands and others to the library's own. A code
 * outside the table opens an alert only when the event shows that the meeting login was refused.
 */
#include "app/controller/error/ReSystemError4Mob.h"
#include "app/controller/error/MeetingIsNotReady4Mob.h"
#include "app/controller/error/MeetingIsOutOfTime4Mob.h"
#include "app/controller/error/MeetingIsOutOfTimeAll4Mob.h"
#include "app/controller/error/MeetingUserAnotherLogin4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/controller/error/MeetingIsClosed.h"
#include "lib/controller/error/MeetingIsOver.h"
#include "lib/events/AlertEvent.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/meeting/PackMeetingType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using namespace vexa::lib;

void ReSystemError4Mob::runError(int code) {
    switch (code) {
    case ErrorConstants::SESSION_IS_CLOSE:
        commandMap().execute<MeetingIsClosed>();
        break;
    case ErrorConstants::SESSION_IS_NOT_READY:
        commandMap().execute<MeetingIsNotReady4Mob>();
        break;
    case ErrorConstants::SESSION_USER_ANOTHER_LOGIN:
        commandMap().execute<MeetingUserAnotherLogin4Mob>();
        break;
    case ErrorConstants::SESSION_IS_OUTOFTIME:
        commandMap().execute<MeetingIsOutOfTime4Mob>();
        break;
    case ErrorConstants::SESSION_IS_OUTOFTIME_ALL:
        commandMap().execute<MeetingIsOutOfTimeAll4Mob>();
        break;
    case ErrorConstants::ERROR_SESSION_IS_OVER:
        commandMap().execute<MeetingIsOver>();
        break;
    // Has its own empty case so that it stays out of the default branch and raises no alert, even
    // on a refused login.
    case ErrorConstants::SESSION_END_NEED_CLOSE:
        break;
    default:
        if (refusedMeetingLogin()) unknownCode(code);
        break;
    }
}

// Both fields must match, so the command type counts only within the meeting module.
bool ReSystemError4Mob::refusedMeetingLogin() const {
    const auto& e = event<PackErrorMessageEvent>();
    return e.appModule == PackModuleType::MEETING && e.commandType == PackMeetingType::USER_CONNECT;
}

void ReSystemError4Mob::unknownCode(int code) {
    const LanguageUtil& texts = LanguageUtil::getInstance();
    QString text = texts.getText(ErrorConstants::textId(code));
    // A code without a text of its own falls back to the socket connection text, so the alert is
    // not left blank.
    if (text.isEmpty()) text = texts.getText(ErrorConstants::ERROR_SOCKET_CONNECT);
    auto vo = std::make_shared<AlertVO>();
    vo->title = texts.getText(589);
    vo->depictStr = text;
    vo->type = AlertConstants::REPEAT;
    vo->closeIsShow = false;
    // The callback holds the command map, not this command, so a later tap does not depend on the
    // command still existing. The map must outlive the alert.
    vo->typeArr = {
        AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [map = &commandMap()] { map->execute<ExitCommand>(); })};
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::app
