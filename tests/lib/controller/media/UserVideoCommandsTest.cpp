/*
 * Runs the audio and video commands against a fake service and fake devices, from the request on
 * the bus down to the calls made on a stream. The fixture maps each request type to its command,
 * so dispatching one event carries the work through at once and the result can be read right after
 * it. Tests look at three places: the live stream and its recorded calls, the stream's setting,
 * and the events the commands send back. A connection has to be brought up before the request,
 * because an open without it is dropped.
 */
#include "lib/controller/media/CloseUserAudioCommand.h"
#include "lib/controller/media/CloseUserVideoCommand.h"
#include "lib/controller/media/InitLeaderCommand.h"
#include "lib/controller/media/InitUsersVideoCommand.h"
#include "lib/controller/media/OpenUserAudioCommand.h"
#include "lib/controller/media/OpenUserVideoCommand.h"
#include "lib/controller/media/ReceiveUserVideoCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/utils/LanguageUtil.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::MediaSession;

namespace {

constexpr int kGroup = MediaSession::kGroup;

class UserVideoCommandsFixture : public testing::Test {
protected:
    // The language table belongs to a process-wide singleton, so it is loaded again for every test
    // instead of relying on what an earlier one left there.
    UserVideoCommandsFixture() {
        QDomDocument doc;
        // The alert and marquee tests compare against these texts: 560 is the alert's title,
        // 111114 its message and 537 the line shown when a video opens. Changing one here means
        // changing the matching expectation.
        doc.setContent(QStringLiteral("<root><content id=\"560\" str=\"警告\"/>"
                                      "<content id=\"111114\" str=\"未找到视频摄像头！\"/>"
                                      "<content id=\"537\" str=\"开视频咯:)\"/></root>"));
        LanguageUtil::getInstance().initData(doc);
        auto& map = s.ctx.commands;
        // With the open and close commands mapped next to INIT, the requests raised by the leader
        // settlement are carried out too, not just recorded.
        map.mapEvent<OpenUserAudioCommand, UserAudioEvent>(UserAudioEvent::OPEN);
        map.mapEvent<CloseUserAudioCommand, UserAudioEvent>(UserAudioEvent::CLOSE);
        map.mapEvent<OpenUserVideoCommand, UserVideoEvent>(UserVideoEvent::OPEN);
        map.mapEvent<CloseUserVideoCommand, UserVideoEvent>(UserVideoEvent::CLOSE);
        map.mapEvent<ReceiveUserVideoCommand, UserVideoEvent>(UserVideoEvent::RECEIVE);
        map.mapEvent<InitLeaderCommand>(MaintTeacherEvent::INIT);
    }
    void openVideo(int userId) { s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::OPEN, userId)); }
    void closeVideo(int userId) { s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::CLOSE, userId)); }
    // The flag is the reverse of what reaches the stream: hide = true ends as "receiveVideo:0",
    // hide = false as "receiveVideo:1".
    void receive(int userId, bool hide) {
        s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::RECEIVE, userId, hide));
    }
    // These two build the entries a fake stream notes in its call list: "play:" for somebody
    // else's stream, "publish:" with the mode "live" for our own.
    static QString played(const QString& id) { return QStringLiteral("play:") + id; }
    static QString published(const QString& id) { return QStringLiteral("publish:%1:live").arg(id); }

    MediaSession s;
    // Close and receive requests are not listened to, which keeps them out of the exact type lists
    // below. The recorder also keeps the events and their values alive, and some tests rely on
    // that to look at a stream after it was closed.
    EventRecorder heard{s.ctx.bus,
                        {UserVideoEvent::OPEN, UserVideoEvent::UPDATE, UserVideoEvent::CHECK_CAMERA_WH,
                         AlertEvent::OPEN, MessageEvent::MARQUEE}};
};

// The main-teacher road end to end on the fakes: which streams are played, with which settings.
struct LeaderRoadCase {
    const char* name;
    int selfRoom;
    int teacherRoom;
    bool speakOn, videoOn;
    // Expected results: whether a live stream exists, and with it whether its connection holds one
    // stream or none.
    bool videoPlayed, audioPlayed;
};

class UserVideoLeaderRoad : public UserVideoCommandsFixture,
                            public testing::WithParamInterface<LeaderRoadCase> {};

TEST_P(UserVideoLeaderRoad, PlaysTheTeachersStreamsOnTheirConnections) {
    const LeaderRoadCase& c = GetParam();
    s.addSelf({5, UserRoleType::MEMBER, c.selfRoom});
    s.addTeacher(7, c.teacherRoom, c.speakOn, c.videoOn);
    // Both connections are up before the settlement starts, since it opens the streams during the
    // dispatch and not later.
    auto& audioFMS = s.service->bringUp(QStringLiteral("audioFMS"));
    auto& videoFMS = s.service->bringUp(QStringLiteral("videoFMS"));

    s.ctx.bus.dispatchEvent(MaintTeacherEvent(MaintTeacherEvent::INIT));

    auto* video = s.live(MediaSession::videoId(7));
    auto* audio = s.live(MediaSession::audioId(7));
    // ASSERT and not EXPECT, so that the test stops on a mismatch before the blocks below inspect
    // the streams.
    ASSERT_EQ(video != nullptr, c.videoPlayed) << c.name;
    ASSERT_EQ(audio != nullptr, c.audioPlayed) << c.name;
    // Counting per connection shows that video went to videoFMS and audio to audioFMS; a swap
    // would still leave both streams live.
    EXPECT_EQ(videoFMS.streams.size(), c.videoPlayed ? 1 : 0) << c.name;
    EXPECT_EQ(audioFMS.streams.size(), c.audioPlayed ? 1 : 0) << c.name;
    if (video) {
        EXPECT_TRUE(video->calls.contains(played(MediaSession::videoId(7)))) << c.name;
        const auto setting = s.settingOf(MediaSession::videoId(7));
        EXPECT_EQ(setting->meidaType, "video");
        EXPECT_EQ(setting->streamType, "play");
        // A teacher's video starts without a buffer and may grow to 0.5; the trial test below
        // expects 0.1 and 1 instead.
        EXPECT_DOUBLE_EQ(setting->buffertime, 0);
        EXPECT_DOUBLE_EQ(setting->buffertimeMax, 0.5);
        EXPECT_FALSE(setting->videoReliable);
        EXPECT_TRUE(setting->useJitterBuffer);
        EXPECT_TRUE(setting->isFlv);
        EXPECT_EQ(setting->profile, "baseline");
        EXPECT_EQ(setting->level, "2.1");
        EXPECT_FALSE(video->calls.join(' ').contains("h264")) << "FLV streams take no H.264 profile";
        const auto* update = heard.last<UserVideoEvent>(UserVideoEvent::UPDATE);
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->userId, 7);
        // The value is a std::any, and the cast succeeds only for exactly this shared pointer
        // type. For a played stream it holds the Stream from the model; for our own camera it
        // holds an ICamera pointer.
        EXPECT_EQ(std::any_cast<std::shared_ptr<Stream>>(update->value),
                  s.get<IStreamModel>()->getStream(MediaSession::videoId(7)));
        EXPECT_EQ(heard.count(MessageEvent::MARQUEE), 1);
    }
    if (audio) EXPECT_TRUE(audio->calls.contains(played(MediaSession::audioId(7)))) << c.name;
}

// In "microphone off" the teacher's video is played, so videoFMS holds 1 stream and audioFMS 0: a
// close request for audio that was never opened leaves nothing behind. In the last case the rooms
// differ, and both connections stay empty although the teacher sends both.
INSTANTIATE_TEST_SUITE_P(All, UserVideoLeaderRoad,
                         testing::Values(LeaderRoadCase{"main room", 1, 1, true, true, true, true},
                                         LeaderRoadCase{"teacher in our group", kGroup, kGroup, true, true,
                                                        true, true},
                                         LeaderRoadCase{"microphone off", 1, 1, false, true, true, false},
                                         LeaderRoadCase{"camera off", 1, 1, true, false, false, true},
                                         LeaderRoadCase{"we are in a group, the teacher is not", kGroup, 1,
                                                        true, true, false, false}));

// The buffers follow the role of the participant being watched: 6 is the trial user here, while we
// are not.
TEST_F(UserVideoCommandsFixture, ATrialParticipantsVideoTakesTheTrialBuffers) {
    s.addSelf({5});
    s.add({6, UserRoleType::TRIAL_ALL});
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(6);
    const auto setting = s.settingOf(MediaSession::videoId(6));
    ASSERT_NE(setting, nullptr);
    EXPECT_DOUBLE_EQ(setting->buffertime, 0.1);
    EXPECT_DOUBLE_EQ(setting->buffertimeMax, 1);
}

// Opening our own id publishes instead of playing, so the camera has to exist before the request.
TEST_F(UserVideoCommandsFixture, TheOwnCameraIsPublishedAfterTheSizeCheckAndAnnounced) {
    s.devices->addCamera(QStringLiteral("Front"));
    s.addSelf({7, UserRoleType::TEACHER, 1, UserAuthType::CAMERA, false, true, true});
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(7);

    auto* live = s.live(MediaSession::videoId(7));
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->calls.contains(published(MediaSession::videoId(7))));
    EXPECT_NE(live->camera, nullptr);
    // The order matters as well as the content: the request itself, the size check, then the
    // camera handed out with the update, and the marquee last.
    EXPECT_EQ(heard.types(), (QStringList{UserVideoEvent::OPEN, UserVideoEvent::CHECK_CAMERA_WH,
                                          UserVideoEvent::UPDATE, MessageEvent::MARQUEE}));
    EXPECT_EQ(
        std::any_cast<platform::media::ICamera*>(heard.last<UserVideoEvent>(UserVideoEvent::UPDATE)->value),
        live->camera);
    const auto* marquee = heard.last<MessageEvent>(MessageEvent::MARQUEE);
    EXPECT_EQ(marquee->msgVo.userId, 7);
    EXPECT_EQ(marquee->msgVo.msg, QStringLiteral("开视频咯:)"));

    closeVideo(7);
    EXPECT_EQ(s.live(MediaSession::videoId(7)), nullptr);
}

// No camera is added, so the size check is skipped and the update carries an empty value, yet the
// stream is still created. The second open comes while that stream is live and must show the alert
// and the marquee again, hence two of each.
TEST_F(UserVideoCommandsFixture, WithoutACameraEachOpenShowsTheAlertAndPublishesEmpty) {
    s.addSelf({7, UserRoleType::TEACHER, 1, UserAuthType::CAMERA, false, true, true});
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(7);
    openVideo(7);

    ASSERT_NE(s.live(MediaSession::videoId(7)), nullptr);
    EXPECT_EQ(heard.count(UserVideoEvent::CHECK_CAMERA_WH), 0);
    const auto alerts = heard.all<AlertEvent>(AlertEvent::OPEN);
    ASSERT_EQ(alerts.size(), 2u);
    const AlertVO& vo = *alerts.back()->vo;
    EXPECT_EQ(vo.title, QStringLiteral("警告"));
    EXPECT_EQ(vo.depictStr, QStringLiteral("未找到视频摄像头！"));
    EXPECT_TRUE(vo.closeIsShow);
    // The alert offers a single button, and it has no callback: pressing it starts nothing
    // further.
    ASSERT_EQ(vo.typeArr.size(), 1);
    EXPECT_EQ(vo.typeArr[0].type(), 2);
    EXPECT_FALSE(vo.typeArr[0].callBack());
    EXPECT_FALSE(heard.last<UserVideoEvent>(UserVideoEvent::UPDATE)->value.has_value());
    EXPECT_EQ(heard.count(MessageEvent::MARQUEE), 2);
}

// Two separate reasons are covered. The request for 7 fails for want of the connection, and
// bringing the connection up afterwards does not revive it; 42 is asked for both before and after,
// so the second attempt fails only because nobody is registered under that id.
TEST_F(UserVideoCommandsFixture, NothingOpensWithoutTheVideoConnectionOrForAnUnknownParticipant) {
    s.addSelf({5});
    s.addTeacher(7);
    openVideo(7);
    openVideo(42);
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(42);
    EXPECT_EQ(s.live(MediaSession::videoId(7)), nullptr);
    EXPECT_EQ(s.live(MediaSession::videoId(42)), nullptr);
    EXPECT_EQ(heard.count(UserVideoEvent::UPDATE), 0);
    EXPECT_EQ(heard.count(MessageEvent::MARQUEE), 0);
}

TEST_F(UserVideoCommandsFixture, ClosingReleasesAPlayedVideoEvenAfterTheParticipantLeft) {
    s.addSelf({5});
    s.addTeacher(7);
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(7);
    auto* live = s.live(MediaSession::videoId(7));
    ASSERT_NE(live, nullptr);

    // The participant is removed before the close, so the command must find the stream by its id
    // and cannot depend on the user still being registered.
    s.get<IUserModel>()->removeUser(7);
    closeVideo(7);
    EXPECT_EQ(s.live(MediaSession::videoId(7)), nullptr);
    EXPECT_TRUE(live->released); // still reachable: the recorded notice holds the stream
    closeVideo(8);               // never opened
}

// Without a stream, hiding does nothing and showing raises one open request. Once the stream is
// held, both directions only switch its reception, so the number of open requests stays at 1 to
// the end.
TEST_F(UserVideoCommandsFixture, ReceiveTogglesAHeldStreamAndAsksForOneOnlyToShowIt) {
    s.addSelf({5});
    s.addTeacher(7);
    s.service->bringUp(QStringLiteral("videoFMS"));

    receive(7, true);
    EXPECT_EQ(heard.count(UserVideoEvent::OPEN), 0);
    EXPECT_EQ(s.live(MediaSession::videoId(7)), nullptr);

    receive(7, false);
    EXPECT_EQ(heard.count(UserVideoEvent::OPEN), 1);
    auto* live = s.live(MediaSession::videoId(7));
    ASSERT_NE(live, nullptr);

    receive(7, true);
    EXPECT_TRUE(live->calls.contains(QStringLiteral("receiveVideo:0")));
    receive(7, false);
    EXPECT_TRUE(live->calls.contains(QStringLiteral("receiveVideo:1")));
    EXPECT_EQ(heard.count(UserVideoEvent::OPEN), 1);
}

// For our own stream a receive request also attaches the camera again, even when it asks to hide:
// the count goes from 1 after opening to 2 after receive(7, true).
TEST_F(UserVideoCommandsFixture, ReceiveAttachesTheOwnCameraAgain) {
    s.devices->addCamera(QStringLiteral("Front"));
    s.addSelf({7, UserRoleType::TEACHER, 1, UserAuthType::CAMERA, false, true, true});
    s.service->bringUp(QStringLiteral("videoFMS"));
    openVideo(7);
    auto* live = s.live(MediaSession::videoId(7));
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->calls.count(QStringLiteral("attachCamera")), 1);

    receive(7, true);
    EXPECT_TRUE(live->calls.contains(QStringLiteral("receiveVideo:0")));
    EXPECT_EQ(live->calls.count(QStringLiteral("attachCamera")), 2);
    EXPECT_NE(live->camera, nullptr);
}

// Every video request recounts the own room's video users and announces the count.
TEST_F(UserVideoCommandsFixture, OpenCloseAndReceiveEachRecountTheRoomsVideoUsers) {
    // A recorder of its own, because the fixture's one does not listen to the count.
    EventRecorder counts{s.ctx.bus, {UserModelEvent::UPDATE_VIDEO_USER_NUM}};
    s.addSelf({5});
    s.addTeacher(7); // the main teacher is not counted
    s.add({6, UserRoleType::MEMBER, 1, UserAuthType::CAMERA, false, true});
    s.add({8, UserRoleType::MEMBER, kGroup, UserAuthType::CAMERA, false, true}); // another room
    s.service->bringUp(QStringLiteral("videoFMS"));

    openVideo(6);
    ASSERT_EQ(counts.count(UserModelEvent::UPDATE_VIDEO_USER_NUM), 1);
    receive(6, true);
    ASSERT_EQ(counts.count(UserModelEvent::UPDATE_VIDEO_USER_NUM), 2);
    // Added between two requests to show that joining alone announces nothing: the third count
    // comes only with the close that follows.
    s.add({9, UserRoleType::MEMBER, 1, UserAuthType::CAMERA, false, true});
    closeVideo(6);
    ASSERT_EQ(counts.count(UserModelEvent::UPDATE_VIDEO_USER_NUM), 3);
    const auto all = counts.all<UserModelEvent>(UserModelEvent::UPDATE_VIDEO_USER_NUM);
    EXPECT_EQ(all[0]->videoNum, 1);
    EXPECT_EQ(all[1]->videoNum, 1);
    // 6 and 9 make 2. Participant 6 is still counted although his video was just closed, so the
    // count goes by the registered participants and their camera state, not by the open streams.
    EXPECT_EQ(all[2]->videoNum, 2) << "the count is taken anew each time";
    EXPECT_EQ(all[2]->userId, 5);
}

struct RoomVideoCase {
    const char* name;
    bool videoTeaching;
    // The participant selected before the run; 0 means that nobody has been selected yet.
    int lastVideoUserId;
    QList<int> opened;
    // The selection expected afterwards, read back from our own user object.
    int selected;
};

class UserVideoInitUsers : public UserVideoCommandsFixture,
                           public testing::WithParamInterface<RoomVideoCase> {};

TEST_P(UserVideoInitUsers, OpensAllVideoUsersInVideoTeachingElseTheSelectedOne) {
    const RoomVideoCase& c = GetParam();
    s.addSelf({5, UserRoleType::MEMBER, kGroup})->uservo()->lastVideoUserId = c.lastVideoUserId;
    s.addTeacher(7, kGroup);
    s.add({6, UserRoleType::MEMBER, kGroup, UserAuthType::CAMERA, false, true});
    s.add({8, UserRoleType::MEMBER, kGroup, UserAuthType::CAMERA, false, true});
    s.add({9, UserRoleType::MEMBER, kGroup, UserAuthType::CAMERA, false, false}); // camera off
    s.get<ISettingModel>()->globalSetting()->isVideoTeaching = c.videoTeaching;
    s.service->bringUp(QStringLiteral("videoFMS"));

    s.ctx.commands.execute<InitUsersVideoCommand>();
    // The connection is already up, so the missing login alone keeps this first run silent.
    EXPECT_TRUE(heard.events.empty()) << "before login";
    s.loggedIn();
    // Created after the first run so that it covers only the second. It listens to the open
    // requests too; without them, finding the recount last would not show that it follows the
    // opens.
    EventRecorder recounts{s.ctx.bus, {UserVideoEvent::OPEN, UserModelEvent::UPDATE_VIDEO_USER_NUM}};
    s.ctx.commands.execute<InitUsersVideoCommand>();

    QList<int> opened;
    for (const auto* e : heard.all<UserVideoEvent>(UserVideoEvent::OPEN))
        opened << e->userId;
    EXPECT_EQ(opened, c.opened) << c.name;
    for (int id : {6, 8, 9})
        EXPECT_EQ(s.live(MediaSession::videoId(id)) != nullptr, c.opened.contains(id)) << c.name << " " << id;
    EXPECT_EQ(s.get<IUserModel>()->userself()->uservo()->lastVideoUserId, c.selected) << c.name;
    // The settling ends with a recount of the room, whether it opened anything or not.
    const auto* lastCount = recounts.last<UserModelEvent>(UserModelEvent::UPDATE_VIDEO_USER_NUM);
    ASSERT_NE(lastCount, nullptr) << c.name;
    EXPECT_EQ(recounts.types().last(), UserModelEvent::UPDATE_VIDEO_USER_NUM) << c.name;
    // 6 and 8. The main teacher 7 is left out and 9 has his camera off; which streams were opened
    // makes no difference, so the number is the same in every case.
    EXPECT_EQ(lastCount->videoNum, 2) << c.name;
}

// With nobody selected, 6 is the first video user, is opened and is stored as the selection. A
// selection that cannot be shown is kept: with 9 chosen and his camera off nothing opens, and
// there is no falling back to 6. Video teaching opens 6 and 8 and leaves the selection at 0.
INSTANTIATE_TEST_SUITE_P(All, UserVideoInitUsers,
                         testing::Values(RoomVideoCase{"video teaching", true, 0, {6, 8}, 0},
                                         RoomVideoCase{"first becomes the selected", false, 0, {6}, 6},
                                         RoomVideoCase{"the selected one", false, 8, {8}, 8},
                                         RoomVideoCase{"selected but not a video user", false, 9, {}, 9}));

} // namespace
