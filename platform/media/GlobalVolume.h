#pragma once

#include <QMutex>

#include <atomic>
#include <functional>
#include <map>

namespace vexa::platform::media {

// The application's global sound volume (0-1), applied to every sound on top of its own volume.
// The sound output reads it as it mixes, on its own thread, so it is kept atomically; outputs that
// hold their own volume (the HLS player, sound effects) listen for changes instead. One object per
// output, shared by whoever has to follow it.
class GlobalVolume {
public:
    using Listener = std::function<void(double volume)>;

    double volume() const { return volume_.load(std::memory_order_relaxed); }
    // Tells every listener, on the caller's thread, when the value changes.
    void setVolume(double volume);

    // Returns the id to remove it with.
    int addListener(Listener listener);
    void removeListener(int id);

private:
    std::atomic<double> volume_{1.0};
    mutable QMutex mutex_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

} // namespace vexa::platform::media
