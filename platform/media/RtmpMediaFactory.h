#pragma once

#include "platform/ITimerService.h"
#include "platform/media/IMediaFactory.h"

namespace vexa::platform::media {

class IMediaDevices;

// Real media connections over RTMP. The devices give each played stream its audio output (none:
// sound is decoded and dropped).
class RtmpMediaFactory final : public IMediaFactory {
public:
    static constexpr int kDefaultTimeoutMs = 6000;

    RtmpMediaFactory(ITimerService& timers, IMediaDevices* devices, int timeoutMs = kDefaultTimeoutMs)
        : timers_(timers)
        , devices_(devices)
        , timeoutMs_(timeoutMs) {}
    std::unique_ptr<IMediaConnection> createConnection() override;

private:
    ITimerService& timers_;
    IMediaDevices* devices_;
    int timeoutMs_;
};

} // namespace vexa::platform::media
