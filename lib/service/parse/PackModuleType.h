#pragma once

#include <QString>

namespace vexa::lib {

// Module numbers of the frame header's appModule. There is no module 10 to 19.
struct PackModuleType {
    static constexpr int MEETING = 1;
    static constexpr int ROOM = 2;
    static constexpr int PAINT = 3;
    static constexpr int FILE = 4;
    static constexpr int CHAT = 5;
    static constexpr int USER = 6;
    static constexpr int SYSTEM = 7;
    static constexpr int MESSAGE = 8;
    static constexpr int ERROR = 9;
    static constexpr int HEART_BEAT = 20;

    // The module's constant name ("MEETING"); a number without a name is given as its digits.
    static QString name(int module);
};

} // namespace vexa::lib
