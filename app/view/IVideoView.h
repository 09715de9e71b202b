#pragma once

#include "framework/ViewFace.h"

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <memory>

class QVideoSink;

namespace vexa::lib {
class Stream;
}

namespace vexa::app {

// What the video area's mediator may do to it.
class IVideoView : public virtual fw::ViewFace {
public:
    // The room background picture from the configuration.
    virtual void updateBg() = 0;
    // The teacher's head picture; a null picture shows the default head.
    virtual void updateHead(const QImage& picture) = 0;
    virtual void showTeahcerBg() = 0;
    virtual void hideTeacherBg() = 0;
    virtual void setTeachName(const QString& name) = 0;
    virtual void showBg() = 0;
    virtual void hideBg() = 0;

    // With a stream: its pictures become the camera picture (camera on). Without: the camera display
    // is made visible again.
    virtual void showVideo(const std::shared_ptr<lib::Stream>& stream = nullptr) = 0;
    virtual void removeVideo() = 0;
    virtual void hideVideo() = 0;

    virtual void showScreenVideo(const std::shared_ptr<lib::Stream>& stream, int screenWidth,
                                 int screenHeight) = 0;
    virtual void removeScreenVideo() = 0;
    virtual void hideScreenVideo() = 0;
    virtual void showScreenVideoVis() = 0;

    // The shared media file's pictures, from the player's sink; `info` may carry width and height.
    virtual void showMediaVideo(QVideoSink* pictures, const QVariantMap& info) = 0;
    virtual void removeMediaVideo() = 0;
    virtual void updateInfo(const QVariantMap& info) = 0;
    virtual void playMusic(bool show = true) = 0;
    virtual void pauseMusic() = 0;
    virtual void remuseMusic() = 0;
    virtual void showEndBtn(bool show, bool replayEnabled) = 0;
    virtual void showPlayer() = 0;
    virtual void hidePlayer() = 0;
    virtual void changeDuration(double seconds) = 0;
    virtual void updateTime(double seconds) = 0;
    virtual void updateBtnStatus(int mediaStatus) = 0;
};

} // namespace vexa::app
