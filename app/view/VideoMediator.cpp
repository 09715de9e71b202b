/*
 * Translates bus events into calls on the video view and keeps one piece of state, the id of the
 * teacher on show. Camera updates, the show-video event and the show-teacher event set that id;
 * removing the teacher and logging out set it back to 0. Camera closes and new head photos are let
 * through only when their user id matches it. The view has separate calls for attaching a stream
 * and for making its layer visible, so several listeners pair the two.
 */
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
    listen<UserVideoEvent>(UserVideoEvent::UPDATE, [this](const UserVideoEvent& e) {
        const auto& update = e;
        // The own camera comes as a camera object, which this area does not show.
        const auto* stream = std::any_cast<std::shared_ptr<Stream>>(&update.value);
        // A value of another type makes the cast yield null instead of throwing. The view then
        // only turns its camera layer visible and attaches nothing, while the teacher id is still
        // taken over below.
        view().showVideo(stream ? *stream : nullptr);
        teacherId_ = update.userId;
    });
    listen<UserVideoEvent>(UserVideoEvent::CLOSE, [this](const UserVideoEvent& e) {
        // A close for another user must not take down the teacher's picture. For the teacher, the
        // first call below clears the layer's visible flag and the second detaches the stream and
        // forgets its last picture.
        if (e.userId != teacherId_) return;
        view().hideVideo();
        view().removeVideo();
    });

    listen<MediaStreamEvent>(
        MediaStreamEvent::LOADED,
        [this](const MediaStreamEvent& e) {
            const auto& loaded = e;
            // The pointer form of the cast gives null on a mismatch, and the surface then follows
            // no outside sink.
            const auto* sink = std::any_cast<QVideoSink*>(&loaded.value);
            view().showMediaVideo(sink ? *sink : nullptr, loaded.info);
            // Takes away an end label left by the file played before.
            view().showEndBtn(false, false);
            view().hideBg();
        },
        LOADED_PRIORITY);
    addContextListener(MediaStreamEvent::PAUSE, [this](const fw::Event&) { view().pauseMusic(); });
    addContextListener(MediaStreamEvent::REMUSE, [this](const fw::Event&) { view().remuseMusic(); });
    listen<MediaStreamEvent>(MediaStreamEvent::INFO,
                             [this](const MediaStreamEvent& e) { view().updateInfo(e.info); });
    listen<MediaStreamEvent>(MediaStreamEvent::TIME,
                             [this](const MediaStreamEvent& e) { view().updateTime(e.time); });
    listen<NetStreamEvent>(NetStreamEvent::DURATION,
                           [this](const NetStreamEvent& e) { view().changeDuration(e.duration); });
    listen<MediaEvent>(MediaEvent::OPEN, [this](const MediaEvent& e) {
        const auto& open = e;
        // An event without a file counts as not audio, so the music container is switched off
        // rather than left as it was.
        view().playMusic(open.file && open.file->fileType == FileType::AUDIO);
    });
    addContextListener(MediaEvent::CLOSE, [this](const fw::Event&) {
        view().removeMediaVideo();
        view().hidePlayer();
    });
    listen<MediaPlayerEvent>(MediaPlayerEvent::SHOW_END, [this](const MediaPlayerEvent& e) {
        // The view shows the label only when replay is not enabled, so the flag passed here
        // decides whether it appears.
        view().showEndBtn(true, e.enabledReplayBtn);
        view().pauseMusic();
    });
    addContextListener(MediaPlayerEvent::REMOVE_END,
                       [this](const fw::Event&) { view().showEndBtn(false, false); });
    addContextListener(MediaPlayerEvent::OPEN, [this](const fw::Event&) { view().showPlayer(); });
    addContextListener(MediaPlayerEvent::CLOSE, [this](const fw::Event&) { view().hidePlayer(); });
    listen<MediaPlayerEvent>(MediaPlayerEvent::UPDATE_BTN_STATUS, [this](const MediaPlayerEvent& e) {
        if (const FileVOPtr file = e.file) view().updateBtnStatus(file->status);
    });

    // Swaps what is visible: camera layer and teacher background off, screen layer on. Streams
    // stay attached, since these calls change flags only.
    addContextListener(MainViewEvent::CHANGE_VIEWS_VISIBLE, [this](const fw::Event&) {
        view().hideVideo();
        view().hideTeacherBg();
        view().showScreenVideoVis();
    });
    listen<MainViewEvent>(MainViewEvent::SHOW_VIDEO_VIEW, [this](const MainViewEvent& e) {
        // A value that is no number becomes 0. The call without a stream then only raises the
        // visible flag.
        teacherId_ = e.value.toInt();
        view().showVideo();
    });
    addContextListener(MainViewEvent::UPDATE_BG, [this](const fw::Event&) { view().updateBg(); });
    addContextListener(VideoViewEvent::SHOW_BG, [this](const fw::Event&) { view().showBg(); });
    // The event carries a map. A missing user id reads as 0, and a missing user object converts to
    // a null pointer, in which case the name shown before stays.
    listen<VideoViewEvent>(VideoViewEvent::SHOW_TEACHER, [this](const VideoViewEvent& e) {
        const QVariantMap value = e.value.toMap();
        teacherId_ = value.value(QStringLiteral("userId")).toInt();
        view().showTeahcerBg();
        if (const auto vo = value.value(QStringLiteral("uservo")).value<UserVOPtr>())
            view().setTeachName(vo->nickName);
        view().hideScreenVideo();
    });
    addContextListener(VideoViewEvent::REMOVE_TEACHER, [this](const fw::Event&) {
        // With the id cleared, a late photo or camera close of the former teacher no longer
        // matches. The null image brings back the default head picture.
        teacherId_ = 0;
        view().updateHead({});
    });
    listen<HeadIconEvent>(HeadIconEvent::UPDATE_PHOTO, [this](const HeadIconEvent& e) {
        const auto& photo = e;
        if (photo.userId == teacherId_) view().updateHead(photo.bitmap);
    });
    listen<StreamEvent>(StreamEvent::UPDATE_SCREEN_SHARE, [this](const StreamEvent& e) {
        const auto& share = e;
        // A null object means the share has ended, so the stream is detached and its last picture
        // dropped.
        if (share.obj)
            view().showScreenVideo(share.obj->stream, share.obj->screenWidth, share.obj->screenHeight);
        else
            view().removeScreenVideo();
    });
    // Removing the media video also turns the room background back on, and the empty head image
    // restores the default picture.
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
