/*
 * Tests the video area's mediator by raising events on the session's bus and comparing the exact
 * sequence of calls that reach a fake view. The fake logs each call as text, and tests empty the
 * log between steps so that each list covers one step. The id of the shown teacher, held by the
 * mediator, links the tests: it decides whose camera close and whose photo count. The teacher
 * notice also runs its real command against a real user model.
 */
#include "app/view/VideoMediator.h"
#include "app/controller/media/VideoViewShowTeacherCommand.h"
#include "app/view/IVideoView.h"
#include "lib/constants/FileType.h"
#include "lib/constants/MediaStatus.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/model/UserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/file/MediaVO.h"

#include "support/QtPrinters.h"
#include "support/SessionContext.h"

#include <QVideoSink>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Writes down each call of the face, with its main argument.
class FakeVideoView : public app::IVideoView {
public:
    void updateBg() override { calls << "updateBg"; }
    void updateHead(const QImage& p) override {
        // A null picture stands for the default head.
        calls << (p.isNull() ? "updateHead default" : "updateHead picture");
    }
    void showTeahcerBg() override { calls << "showTeahcerBg"; }
    void hideTeacherBg() override { calls << "hideTeacherBg"; }
    void setTeachName(const QString& n) override { calls << "setTeachName " + n; }
    void showBg() override { calls << "showBg"; }
    void hideBg() override { calls << "hideBg"; }
    void showVideo(const std::shared_ptr<Stream>& s) override {
        // Whether a stream came along is logged, not which one.
        calls << (s ? "showVideo stream" : "showVideo");
    }
    void removeVideo() override { calls << "removeVideo"; }
    void hideVideo() override { calls << "hideVideo"; }
    void showScreenVideo(const std::shared_ptr<Stream>&, int w, int h) override {
        calls << QStringLiteral("showScreenVideo %1x%2").arg(w).arg(h);
    }
    void removeScreenVideo() override { calls << "removeScreenVideo"; }
    void hideScreenVideo() override { calls << "hideScreenVideo"; }
    void showScreenVideoVis() override { calls << "showScreenVideoVis"; }
    void showMediaVideo(QVideoSink* sink, const QVariantMap& info) override {
        // The flag is written as 1 or 0, so "1 320" means a sink was given with width 320.
        calls << QStringLiteral("showMediaVideo %1 %2").arg(sink != nullptr).arg(info.value("width").toInt());
    }
    void removeMediaVideo() override { calls << "removeMediaVideo"; }
    void updateInfo(const QVariantMap&) override { calls << "updateInfo"; }
    void playMusic(bool show) override { calls << QStringLiteral("playMusic %1").arg(show); }
    void pauseMusic() override { calls << "pauseMusic"; }
    void remuseMusic() override { calls << "remuseMusic"; }
    void showEndBtn(bool show, bool replay) override {
        calls << QStringLiteral("showEndBtn %1 %2").arg(show).arg(replay);
    }
    void showPlayer() override { calls << "showPlayer"; }
    void hidePlayer() override { calls << "hidePlayer"; }
    void changeDuration(double s) override { calls << QStringLiteral("changeDuration %1").arg(s); }
    void updateTime(double s) override { calls << QStringLiteral("updateTime %1").arg(s); }
    void updateBtnStatus(int status) override { calls << QStringLiteral("updateBtnStatus %1").arg(status); }

    // Returns the calls since the last take and empties the log.
    QStringList take() {
        QStringList out = calls;
        calls.clear();
        return out;
    }
    QStringList calls;
};

class VideoMediatorTest : public testing::Test {
protected:
    VideoMediatorTest() {
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        // The real command is mapped, so SHOW_TEACHER takes its full way through the user model.
        ctx.commands.mapEvent<app::VideoViewShowTeacherCommand, VideoViewEvent>(VideoViewEvent::SHOW_TEACHER);
        mediator.attachContext(&ctx.injector, &ctx.bus);
        mediator.registerWith(&view);
    }
    ~VideoMediatorTest() override { mediator.remove(); }
    void raise(const fw::Event& e) { ctx.bus.dispatchEvent(e); }
    void cameraOf(int userId) {
        UserVideoEvent update(UserVideoEvent::UPDATE, userId);
        update.value = std::shared_ptr<Stream>(); // a stream record; the area attaches what it is given
        raise(update);
    }

    test::SessionContext ctx;
    FakeVideoView view;
    app::VideoMediator mediator;
};

TEST_F(VideoMediatorTest, TheCameraOfTheShownTeacherComesAndGoesAndOtherUsersCloseNothing) {
    cameraOf(1001);
    EXPECT_EQ(mediator.teacherId(), 1001);
    raise(UserVideoEvent(UserVideoEvent::CLOSE, 2002));
    // Still just the opening call: the close for user 2002 left no trace.
    EXPECT_EQ(view.take(), QStringList{"showVideo"});
    raise(UserVideoEvent(UserVideoEvent::CLOSE, 1001));
    EXPECT_EQ(view.take(), (QStringList{"hideVideo", "removeVideo"}));
}

TEST_F(VideoMediatorTest, TheTeacherNoticeReachesTheAreaWithTheRecordAndHidesTheScreen) {
    auto users = ctx.injector.getInstance<IUserModel>();
    auto teacher = users->createUser(UserRoleType::TEACHER);
    auto vo = std::make_shared<UserVO>();
    vo->userId = 1001;
    vo->nickName = QStringLiteral("王老师");
    teacher->setUservo(vo);
    // The command finds the teacher by this record, and its nickname is the name the area shows.
    users->addUser(teacher);

    raise(VideoViewEvent(VideoViewEvent::SHOW_TEACHER, 1001));
    EXPECT_EQ(view.take(), (QStringList{"showTeahcerBg", "setTeachName 王老师", "hideScreenVideo"}));
    EXPECT_EQ(mediator.teacherId(), 1001);

    // Unknown user: the head without a name change.
    raise(VideoViewEvent(VideoViewEvent::SHOW_TEACHER, 4242));
    EXPECT_EQ(view.take(), (QStringList{"showTeahcerBg", "hideScreenVideo"}));

    HeadIconEvent photo(HeadIconEvent::UPDATE_PHOTO);
    // The shown teacher is now 4242, so a photo for 1001 must be ignored although that user
    // exists.
    photo.userId = 1001;
    photo.bitmap = QImage(4, 4, QImage::Format_RGB32);
    raise(photo);
    EXPECT_TRUE(view.take().isEmpty()) << "the photo of a user who is not shown";
    photo.userId = 4242;
    raise(photo);
    // The same event again with a null image, which brings the default head back.
    photo.bitmap = QImage();
    raise(photo);
    EXPECT_EQ(view.take(), (QStringList{"updateHead picture", "updateHead default"}));
}

TEST_F(VideoMediatorTest, TheMediaPictureIsAttachedBeforeTheLoadedCommandRuns) {
    // A binding made at start-up, before the area's mediator registered.
    mediator.remove();
    // Becomes true if the view has already logged a call by the time the listener runs.
    bool attachedFirst = false;
    ctx.bus.addEventListener(MediaStreamEvent::LOADED,
                             [&](const fw::Event&) { attachedFirst = !view.calls.isEmpty(); });
    // The mediator comes back after the listener was added, so being added first must not put the
    // listener ahead of it. The context attached in the constructor is still in use.
    mediator.registerWith(&view);

    QVideoSink sink;
    MediaStreamEvent loaded(MediaStreamEvent::LOADED);
    // The event carries a plain pointer, so the sink has to outlive the dispatch.
    loaded.value = &sink;
    loaded.info = {{"width", 320}, {"height", 240}};
    raise(loaded);
    EXPECT_TRUE(attachedFirst);
    // Attaching the picture also takes down an end label left from an earlier file and hides the
    // background.
    EXPECT_EQ(view.take(), (QStringList{"showMediaVideo 1 320", "showEndBtn 0 0", "hideBg"}));
}

TEST_F(VideoMediatorTest, TheMediaRoadShowsMusicTheBarTheGlyphAndTheEndAndTheCloseClearsIt) {
    auto audio = std::make_shared<MediaVO>();
    audio->fileType = FileType::AUDIO;
    MediaEvent open(MediaEvent::OPEN);
    open.file = audio;
    raise(open);
    // The event shares this record, so changing its type turns the same event into the opening of
    // a video, which switches the music display off.
    audio->fileType = FileType::VIDEO;
    raise(open);
    raise(MediaPlayerEvent(MediaPlayerEvent::OPEN));
    MediaPlayerEvent status(MediaPlayerEvent::UPDATE_BTN_STATUS);
    status.file = audio;
    audio->status = MediaStatus::MEDIA_PLAY_END;
    raise(status);
    audio->status = MediaStatus::MEDIA_PAUSE;
    raise(status);
    MediaPlayerEvent end(MediaPlayerEvent::SHOW_END);
    end.enabledReplayBtn = false;
    raise(end);
    raise(MediaEvent(MediaEvent::CLOSE));
    // The first two entries come from the audio and the video opening. The status numbers pass
    // through unchanged, 5 for play end and 2 for pause. The last three calls all belong to the
    // one close event.
    EXPECT_EQ(view.take(), (QStringList{"playMusic 1", "playMusic 0", "showPlayer", "updateBtnStatus 5",
                                        "updateBtnStatus 2", "showEndBtn 1 0", "pauseMusic",
                                        "removeMediaVideo", "hidePlayer"}));
}

TEST_F(VideoMediatorTest, LogoutReturnsTheAreaToEmpty) {
    cameraOf(1001);
    // Drops the call made by opening the camera, so the list below holds the logout alone.
    view.take();
    raise(LogoutEvent());
    EXPECT_EQ(view.take(), (QStringList{"hideVideo", "removeVideo", "removeMediaVideo", "hidePlayer",
                                        "hideScreenVideo", "updateHead default"}));
    // Zero means that no teacher is shown.
    EXPECT_EQ(mediator.teacherId(), 0);
}

} // namespace
