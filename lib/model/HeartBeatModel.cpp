/*
 * Dispatches a BEAT event at the configured period from a repeating timer. resolve() has to run
 * before start(), which needs the timer service fetched there.
 */
#include "lib/model/HeartBeatModel.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"

namespace vexa::lib {

void HeartBeatModel::resolve() {
    timers_ = inject<platform::ITimerService>();
}

HeartBeatModel::~HeartBeatModel() {
    // The tick captures this object, so its timer must not outlive it.
    if (timerId_ && timers_) timers_->clear(timerId_);
}

void HeartBeatModel::start() {
    // A second start keeps the running timer; a changed heartBeatTime takes effect only after
    // stop() and a new start().
    if (timerId_) return;
    const int period = ClientConfig::heartBeatTime;
    // A period of 0 or below (heartBeatTime missing) would tick without pause and flood the socket.
    if (period <= 0) {
        Logger::log(
            QStringLiteral("HeartBeatModel: heartBeatTime %1 is not a period, heartbeat off").arg(period));
        return;
    }
    timerId_ = timers_->setInterval(period, [this] {
        dispatch(PackSystemToServerHeartBeatEvent(PackSystemToServerHeartBeatEvent::BEAT));
    });
}

void HeartBeatModel::stop() {
    if (timerId_ && timers_) timers_->clear(timerId_);
    timerId_ = 0;
}

} // namespace vexa::lib
