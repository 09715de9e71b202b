/*
 * Measures the heartbeat round trip: packing stamps the timer's value into the shared model, and
 * unpacking subtracts that stamp from the timer's value on arrival.
 */
#include "lib/service/parse/heart/HeartPacker.h"
#include "lib/events/packer/heart/PackHeartBeatEvent.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "platform/ITimerService.h"

#include <cmath>

namespace vexa::lib {

void HeartPacker::resolve() {
    heartBeat_ = inject<IHeatBeatModel>().get();
    timers_ = inject<platform::ITimerService>();
}

QByteArray HeartPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    body.writeInt32(1);
    FrameFields fields = FrameFields::of(record, body.take());
    heartBeat_->setSeTime(double(timers_->getTimer()));
    return ParseUtils::encode(fields);
}

void HeartPacker::unpack(ByteUnPackData&) {
    const double sent = heartBeat_->seTime();
    // NaN means no request has been stamped yet. With a stamp of 5000 and the timer at 5120 the
    // event carries 120.
    const double time = std::isnan(sent) ? 1000.0 : double(timers_->getTimer()) - sent;
    dispatch(PackHeartBeatEvent(PackHeartBeatEvent::HEART, time));
}

} // namespace vexa::lib
