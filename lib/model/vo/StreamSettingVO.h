#pragma once

#include <QString>

namespace vexa::lib {

// Buffer and reliability settings of one live audio or video stream; it stays with its stream.
struct StreamSettingVO {
    QString meidaType;
    QString streamType;
    QString streamId;
    QString nc;
    QString remoteId;
    bool isFlv = true;
    double buffertimeMax = 2;
    double buffertime = 0;
    double volume = 1;
    double maxPauseBufferTime = 0;
    bool audioReliable = false;
    bool videoReliable = false;
    bool useJitterBuffer = false;
    bool audioSampleAccess = false;
    QString profile;
    QString level;
};

} // namespace vexa::lib
