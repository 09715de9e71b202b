#pragma once

#include <QString>

namespace vexa::lib {

// A user's voice setting as system commands 13 and 15 bring it.
struct PackSystemOut_13 {
    int userId = 0;
    bool isAllow = false;
    double volume = 0;
    int videoQuality = 0;
    int isEchosuppression = 0;
    double bufferTime = 0;
    int framesPerPacket = 0;
    int noiseSuppressionLevel = 0;
    int encodeQuality = 0;
    QString micros;
    QString enhancedOptionMode;
};

} // namespace vexa::lib
