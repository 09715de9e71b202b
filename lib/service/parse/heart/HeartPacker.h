#pragma once

#include "framework/Injector.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/parse/IPacker.h"
#include "platform/ITimerService.h"

#include <memory>

namespace vexa::lib {

// The heartbeat codec (modules 9 and 20, and every frame of protocol type 3). A new instance serves
// each request and answer; the time of the last request lives in the heartbeat model.
class HeartPacker final : public fw::Actor, public IPacker {
public:
    void resolve() override;
    // Body: the int32 1. Header values all come from the record (magic 8, protocol type 4).
    QByteArray pack(const PackCmdInVO& record) override;
    // Reads nothing of the frame: raises PackHeartBeatEvent with the time since the last request was
    // encoded, or 1000 when none was.
    void unpack(ByteUnPackData& frame) override;

private:
    IHeatBeatModel* heartBeat_ = nullptr;
    std::shared_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::lib
