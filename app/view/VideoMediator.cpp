#include "app/view/VideoMediator.h"

#include "lib/constants/FileType.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/events/StreamEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/model/Stream.h"
#include "lib/model/vo/UserVO.h"

#include <QVideoSink>

namespace vexa::app {

using namespace vexa::lib;

void VideoMediator::onRegister() {
    addContextListener(UserVideoEvent::UPDATE, [this](const fw::Event& e) {
        const auto& update = static_cast<const UserVideoEvent&>(e);
        // The own camera comes as a camera object, which this area does not show.
        const auto* stream = std::any_cast<std::shared_ptr<Stream>>(&update.value);
        view().showVideo(stream ? *stream : nullptr);
        teacherId_ = update.userId;
    });
    addContextListener(UserVideoEvent::CLOSE, [this](const fw::Event& e) {
        if (static_cast<const UserVideoEvent&>(e).userId != teacherId_) return;
        view().hideVideo();
        view().removeVideo();
    });

    addContextListener(
        MediaStreamEvent::LOADED,
        [this](const fw::Event& e) {
            const auto& loaded = static_cast<const MediaStreamEvent&>(e);
            const auto* sink = std::any_cast<QVideoSink*>(&loaded.value);
            view().showMediaVideo(sink ? *sink : nullptr, loaded.info);
            view().showEndBtn(false, false);
            view().hideBg();
        },
        LOADED_PRIORITY);
    addContextListener(MediaStreamEvent::PAUSE, [this](const fw::Event&) { view().pauseMusic(); });
    addContextListener(MediaStreamEvent::REMUSE, [this](const fw::Event&) { view().remuseMusic(); });
    addContextListener(MediaStreamEvent::INFO, [this](const fw::Event& e) {
        view().updateInfo(static_cast<const MediaStreamEvent&>(e).info);
    });
    addContextListener(MediaStreamEvent::TIME, [this](const fw::Event& e) {
        view().updateTime(static_cast<const MediaStreamEvent&>(e).time);
    });
    addContextListener(NetStreamEvent::DURATION, [this](const fw::Event& e) {
        view().changeDuration(static_cast<const NetStreamEvent&>(e).duration);
    });
    addContextListener(MediaEvent::OPEN, [this](const fw::Event& e) {
        const auto& open = static_cast<const MediaEvent&>(e);
        view().playMusic(open.file && open.file->fileType == FileType::AUDIO);
    });
    addContextListener(MediaEvent::CLOSE, [this](const fw::Event&) {
        view().removeMediaVideo();
        view().hidePlayer();
    });
    addContextListener(MediaPlayerEvent::SHOW_END, [this](const fw::Event& e) {
        view().showEndBtn(true, static_cast<const MediaPlayerEvent&>(e).enabledReplayBtn);
        view().pauseMusic();
    });
    addContextListener(MediaPlayerEvent::REMOVE_END,
                       [this](const fw::Event&) { view().showEndBtn(false, false); });
    addContextListener(MediaPlayerEvent::OPEN, [this](const fw::Event&) { view().showPlayer(); });
    addContextListener(MediaPlayerEvent::CLOSE, [this](const fw::Event&) { view().hidePlayer(); });
    addContextListener(MediaPlayerEvent::UPDATE_BTN_STATUS, [this](const fw::Event& e) {
        if (const FileVOPtr file = static_cast<const MediaPlayerEvent&>(e).file)
            view().updateBtnStatus(file->status);
    });

    addContextListener(MainViewEvent::CHANGE_VIEWS_VISIBLE, [this](const fw::Event&) {
        view().hideVideo();
        view().hideTeacherBg();
        view().showScreenVideoVis();
    });
    addContextListener(MainViewEvent::SHOW_VIDEO_VIEW, [this](const fw::Event& e) {
        teacherId_ = static_cast<const MainViewEvent&>(e).value.toInt();
        view().showVideo();
    });
    addContextListener(MainViewEvent::UPDATE_BG, [this](const fw::Event&) { view().updateBg(); });
    addContextListener(VideoViewEvent::SHOW_BG, [this](const fw::Event&) { view().showBg(); });
    addContextListener(VideoViewEvent::SHOW_TEACHER, [this](const fw::Event& e) {
        const QVariantMap value = static_cast<const VideoViewEvent&>(e).value.toMap();
        teacherId_ = value.value(QStringLiteral("userId")).toInt();
        view().showTeahcerBg();
        if (const auto vo = value.value(QStringLiteral("uservo")).value<UserVOPtr>())
            view().setTeachName(vo->nickName);
        view().hideScreenVideo();
    });
    addContextListener(VideoViewEvent::REMOVE_TEACHER, [this](const fw::Event&) {
        teacherId_ = 0;
        view().updateHead({});
    });
    addContextListener(HeadIconEvent::UPDATE_PHOTO, [this](const fw::Event& e) {
        const auto& photo = static_cast<const HeadIconEvent&>(e);
        if (photo.userId == teacherId_) view().updateHead(photo.bitmap);
    });
    addContextListener(StreamEvent::UPDATE_SCREEN_SHARE, [this](const fw::Event& e) {
        const auto& share = static_cast<const StreamEvent&>(e);
        if (share.obj)
            view().showScreenVideo(share.obj->stream, share.obj->screenWidth, share.obj->screenHeight);
        else
            view().removeScreenVideo();
    });
    addContextListener(LogoutEvent::LOGOUT, [this](const fw::Event&) {
        view().hideVideo();
        view().removeVideo();
        view().removeMediaVideo();
        view().hidePlayer();
        view().hideScreenVideo();
        teacherId_ = 0;
        view().updateHead({});
    });
}

} // namespace vexa::app
