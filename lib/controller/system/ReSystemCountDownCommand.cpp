/*
 * Turns the server's countdown reply into an OPEN_COUNT_ING event, copying the seconds, status,
 * visible range and maximum across unchanged; nothing is bounded or stored here, so listeners
 * receive the server's figures as they came.
 */
#include "lib/controller/system/ReSystemCountDownCommand.h"

#include "lib/events/LibCountDownIngEvent.h"
#include "lib/events/packer/system/PackSystemCountDownEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReSystemCountDownCommand::execute() {
    Logger::log_tv(QStringLiteral("lib 倒计时 服务器返回 ReSystemCountDownCommand"));
    const PackSystemOut_3& countdown = event<PackSystemCountDownEvent>().obj;
    LibCountDownIngEvent open(LibCountDownIngEvent::OPEN_COUNT_ING);
    open.second = countdown.second;
    open.status = countdown.status;
    open.visibelRange = countdown.visibelRange;
    open.maxSecond = countdown.maxSecond;
    dispatch(open);
}

} // namespace vexa::lib
