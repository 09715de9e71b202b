#pragma once

namespace vexa::lib {

// Paces the keep-alive requests to the classroom server.
class IHeatBeatModel {
public:
    virtual ~IHeatBeatModel() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void onResponse() = 0;
    // Monotonic time (ms) at which the last request was encoded; not-a-number before the first.
    virtual double seTime() const = 0;
    virtual void setSeTime(double value) = 0;
};

} // namespace vexa::lib
