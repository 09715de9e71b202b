#pragma once

#include <QString>

namespace vexa::lib {

// System command 11 from the server: screen share on or off; roomId from the base header.
struct PackSystemOut_11 {
    int roomId = 0;
    QString streamName;
    bool isOn = false;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace vexa::lib
