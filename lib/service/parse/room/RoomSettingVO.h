#pragma once

#include <QString>

namespace vexa::lib {

// One room's tool switches and shared streams. Only the screen-share group is read by this client.
struct RoomSettingVO {
    // Numbers named after six of the switches; nothing reads them.
    struct Flag {
        static constexpr int onlyDeleteFiles = 1;
        static constexpr int isGrabMic = 2;
        static constexpr int isRandomSelect = 3;
        static constexpr int isCountdown = 4;
        static constexpr int isVote = 5;
        static constexpr int isBgMusic = 6;
    };

    int roomId = 0;
    bool isScreenShare = false;
    QString screenShareStreamName = QStringLiteral("");
    int screenWidth = 0;
    int screenHeight = 0;
    bool onlyDeleteFiles = false;
    bool isGrabMic = false;
    bool isRandomSelect = false;
    bool isCountdown = false;
    bool isVote = false;
    bool isBgMusic = false;
    bool isVedioLive = false;
    QString liveStreamName = QStringLiteral("");
};

} // namespace vexa::lib
