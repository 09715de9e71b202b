#pragma once

#include "platform/ITimerService.h"
#include "platform/loader/ClipMovie.h"

#include <functional>
#include <memory>

namespace vexa::platform {

// The display's frame clock for one clip: ticks it at the package's frame rate on the given timer
// service, from start() until stop() or destruction. After each tick `onFrame` runs (a view
// redraws there).
class ClipTicker {
public:
    ClipTicker(ClipMoviePtr movie, ITimerService* timers);
    ~ClipTicker();
    ClipTicker(const ClipTicker&) = delete;
    ClipTicker& operator=(const ClipTicker&) = delete;

    // Milliseconds between two frames of the movie, whole.
    int interval() const;
    void start();
    void stop();
    bool running() const { return id_ != 0; }
    void setOnFrame(std::function<void()> callback) { state_->onFrame = std::move(callback); }

private:
    // Shared with the timer's callback, which may outlive this object by one tick when a listener
    // of that tick ends the ticker.
    struct State {
        bool live = true;
        std::function<void()> onFrame;
    };

    ClipMoviePtr movie_;
    ITimerService* timers_;
    int id_ = 0;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace vexa::platform
