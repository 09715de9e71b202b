/*
 * Turns the result code of a refused request into one of six error commands. execute() reads the
 * code from the event, logs it and passes it to runError(). Since runError() is virtual, a
 * subclass can replace or extend the table and still keep the logging.
 */
#include "lib/controller/error/ReSystemErrorCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/controller/error/MeetingIsClosed.h"
#include "lib/controller/error/MeetingIsNotReady.h"
#include "lib/controller/error/MeetingIsOutOfTime.h"
#include "lib/controller/error/MeetingIsOutOfTimeAll.h"
#include "lib/controller/error/MeetingIsOver.h"
#include "lib/controller/error/MeetingUserAnotherLogin.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReSystemErrorCommand::execute() {
    const int code = event<PackErrorMessageEvent>().obj;
    Logger::error(QStringLiteral("error"),
                  QStringLiteral("ReSystemErrorCommand error code:") + QString::number(code));
    runError(code);
}

void ReSystemErrorCommand::runError(int code) {
    switch (code) {
    case ErrorConstants::SESSION_IS_CLOSE:
    // Two codes share this command, and both show the text of SESSION_IS_CLOSE, because
    // MeetingIsClosed::msg() asks for that one whatever the code was.
    case ErrorConstants::SESSION_END_NEED_CLOSE:
        commandMap().execute<MeetingIsClosed>();
        break;
    case ErrorConstants::SESSION_IS_NOT_READY:
        commandMap().execute<MeetingIsNotReady>();
        break;
    case ErrorConstants::SESSION_USER_ANOTHER_LOGIN:
        commandMap().execute<MeetingUserAnotherLogin>();
        break;
    case ErrorConstants::SESSION_IS_OUTOFTIME:
        commandMap().execute<MeetingIsOutOfTime>();
        break;
    case ErrorConstants::SESSION_IS_OUTOFTIME_ALL:
        commandMap().execute<MeetingIsOutOfTimeAll>();
        break;
    case ErrorConstants::ERROR_SESSION_IS_OVER:
        commandMap().execute<MeetingIsOver>();
        break;
    // A code outside the table runs no command; the error line written by execute() is its only
    // trace here.
    default:
        break;
    }
}

} // namespace vexa::lib
