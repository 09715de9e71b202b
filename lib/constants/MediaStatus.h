#pragma once

namespace vexa::lib {

// Shared-media states. `MEDIA_SEEK` came late and sits between 4 and 5.
class MediaStatus {
public:
    static constexpr int MEDIA_PLAY = 1;
    static constexpr int MEDIA_PAUSE = 2;
    static constexpr int MEDIA_SEEK_PLAY = 3;
    static constexpr int MEDIA_SEEK_PAUSE = 4;
    static constexpr int MEDIA_SEEK = 7;
    static constexpr int MEDIA_PLAY_END = 5;
    static constexpr int MEDIA_CLOSE = 6;
};

} // namespace vexa::lib
