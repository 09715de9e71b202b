#pragma once

namespace vexa::lib {

// Countdown commands: the `status` of a countdown notice.
class SystemConst {
public:
    static constexpr int COUNTDOWN_START = 1;
    static constexpr int COUNTDOWN_PAUSE = 2;
    static constexpr int COUNTDOWN_CLOSE = 3;
    static constexpr int COUNTDOWN_RESTART = 4;
    static constexpr int COUNTDOWN_CONTINUE = 5;
};

} // namespace vexa::lib
