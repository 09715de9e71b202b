#pragma once

namespace vexa::lib {

// The session-wide switches decoded from the server's setting word.
struct GlobalSettingVO {
    bool isWZ = false;
    bool isMF = false;
    bool isQQ = false;
    bool isTM = false;
    bool isVideoTeaching = false;
    bool isYY = false;
    bool isSP = false;
    bool isHT = false;
    int voiceState = 0;
    int videoState = 0;
    int paintState = 0;
    bool switchIsName = false;
    bool isJoinRoom = false;
    bool isChangeRoom = false;
    bool trialAverage = false;
    bool splitGroupByRoles = false;
};

} // namespace vexa::lib
