#pragma once

#include <QString>

namespace vexa::lib {

// System command 10 from the server: video live on or off; roomId from the base header.
struct PackSystemOut_10 {
    int roomId = 0;
    QString liveName;
    bool isOn = false;
};

} // namespace vexa::lib
