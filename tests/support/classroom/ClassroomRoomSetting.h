/*
 * Holds one room's switches, stream names and shared screen size as plain data; by default every
 * switch is off and the size is 0 by 0.
 */
#pragma once

#include <QString>

namespace vexa::test {

// One room's setting record, in wire order.
struct ClassroomRoomSetting {
    bool isGrabMic = false;
    bool isRandomSelect = false;
    bool isCountdown = false;
    bool isVote = false;
    bool isBgMusic = false;
    bool onlyDeleteFiles = false;
    bool isVedioLive = false;
    QString liveStreamName;
    bool isScreenShare = false;
    QString screenShareStreamName;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace vexa::test
