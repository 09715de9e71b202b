/*
 * Declares the heartbeat model, whose timer runs between start() and stop(), while the request
 * time is merely kept for callers to set and read.
 */
#pragma once

#include "framework/Injector.h"
#include "lib/model/IHeatBeatModel.h"

#include <limits>
#include <memory>

namespace vexa::platform {
class ITimerService;
}

namespace vexa::lib {

// Owns the heartbeat timer; each tick only raises the request event.
class HeartBeatModel final : public fw::Actor, public IHeatBeatModel {
public:
    void resolve() override;
    ~HeartBeatModel() override;

    void start() override;
    void stop() override;
    void onResponse() override {}
    double seTime() const override { return seTime_; }
    void setSeTime(double value) override { seTime_ = value; }

private:
    std::shared_ptr<platform::ITimerService> timers_;
    // 0 means that no timer is running.
    int timerId_ = 0;
    // Not-a-number is unequal even to itself, so test for it with isnan, not with ==.
    double seTime_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace vexa::lib
