#pragma once

#include <QString>
#include <QVariantMap>

namespace vexa::lib {

// Counters of live display items that run a handler on every frame; every change is logged on the
// console's "ui" channel, so a leak of such items shows as a count that never falls.
class YarnLog {
public:
    static int userNameAudio();
    static void setUserNameAudio(int value);
    static int userAudio();
    static void setUserAudio(int value);
    static int userJoinMc();
    static void setUserJoinMc(int value);
    static int kidsAnmContainer();
    static void setKidsAnmContainer(int value);
    static int frameShape();
    static void setFrameShape(int value);
    static int rSLPreloader();
    static void setRSLPreloader(int value);
    static int waitingRing();
    static void setWaitingRing(int value);
    static int marqueeSpNum();
    static void setMarqueeSpNum(int value);
    static int animationViewNum();
    static void setAnimationViewNum(int value);
    static int audioEnterFrame();
    static void setAudioEnterFrame(int value);
    static int userItemNum();
    static void setUserItemNum(int value);

    static QVariantMap& dicEnterNum();

    static void logUserItemJia();
    static void logUserItemJian();
    static void logTheuserItemNum(const QString& text);

    // Every counter back to 0 and the map emptied.
    static void reset();
};

} // namespace vexa::lib
