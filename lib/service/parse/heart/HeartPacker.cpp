#include "lib/service/parse/heart/HeartPacker.h"
#include "lib/events/packer/heart/PackHeartBeatEvent.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "platform/ITimerService.h"

#include <cmath>

namespace vexa::lib {

QByteArray HeartPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    body.writeInt32(1);
    FrameFields fields = FrameFields::of(record, body.take());
    inject<IHeatBeatModel>()->setSeTime(double(inject<platform::ITimerService>()->getTimer()));
    return ParseUtils::encode(fields);
}

void HeartPacker::unpack(ByteUnPackData&) {
    const double sent = inject<IHeatBeatModel>()->seTime();
    const double time =
        std::isnan(sent) ? 1000.0 : double(inject<platform::ITimerService>()->getTimer()) - sent;
    dispatch(PackHeartBeatEvent(PackHeartBeatEvent::HEART, time));
}

} // namespace vexa::lib
