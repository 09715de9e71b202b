#pragma once

#include <functional>

namespace vexa::platform::media {

// The application's global sound volume (0-1), applied to every sound on top of its own volume.
// Live streams read it on their decoding threads, so it is kept atomically; outputs that hold their
// own volume (the HLS player, sound effects) listen for changes instead.
class GlobalVolume {
public:
    using Listener = std::function<void(double volume)>;

    static double volume();
    // Tells every listener, on the caller's thread, when the value changes.
    static void setVolume(double volume);

    // Returns the id to remove it with.
    static int addListener(Listener listener);
    static void removeListener(int id);
};

} // namespace vexa::platform::media
