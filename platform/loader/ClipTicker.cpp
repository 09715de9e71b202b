/*
 * Drives a movie from a repeating timer whose callback holds the movie and a shared state, so a
 * tick needs nothing from the ticker itself.
 */
#include "platform/loader/ClipTicker.h"

#include <cmath>

namespace vexa::platform {

ClipTicker::ClipTicker(ClipMoviePtr movie, ITimerService* timers)
    : movie_(std::move(movie))
    , timers_(timers) {}

ClipTicker::~ClipTicker() {
    stop();
}

int ClipTicker::interval() const {
    const double rate = movie_ ? movie_->package()->frameRate() : 0;
    // Rounded to whole milliseconds and never below 1: a rate of 12 gives 1000 / 12 = 83.3, so 83.
    return rate > 0 ? std::max(1, int(std::lround(1000.0 / rate))) : 1000 / 24;
}

void ClipTicker::start() {
    if (id_ || !timers_ || !movie_) return;
    id_ = timers_->setInterval(interval(), [movie = movie_, state = state_] {
        movie->tick();
        if (state->live && state->onFrame) state->onFrame();
    });
}

void ClipTicker::stop() {
    if (id_ && timers_) timers_->clear(id_);
    id_ = 0;
    // A tick under way when stopped runs no further.
    auto next = std::make_shared<State>();
    next->onFrame = state_->onFrame;
    state_->live = false;
    state_ = std::move(next);
}

} // namespace vexa::platform
