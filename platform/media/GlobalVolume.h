#pragma once

namespace vexa::platform::media {

// The application's global sound volume (0-1), applied to every stream's sound on top of the
// stream's own volume. Read from the decoding threads, so it is kept atomically.
class GlobalVolume {
public:
    static double volume();
    static void setVolume(double volume);
};

} // namespace vexa::platform::media
