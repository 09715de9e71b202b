/*
 * Checks how a participant's voice stream is opened, announced and closed, using the shared media
 * session with its fake connection. Open and close events run the bound commands, which publish
 * the own stream or play another's under an id made from the meeting and the user. Tests then read
 * the stream's recorded calls and settings, and the update events that report what was attached.
 * The audioFMS connection has to be up before an open has any effect. The last test runs the
 * room-wide command, which settles the streams of several participants at once.
 */
#include "lib/controller/media/CloseUserAudioCommand.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/controller/media/OpenUserAudioCommand.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/model/vo/AudioSettingVO.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::MediaSession;

namespace {

class UserAudioCommandsFixture : public testing::Test {
protected:
    // Only the open and close events are bound. The room-wide command is executed directly by its
    // test and relies on these bindings.
    UserAudioCommandsFixture() {
        s.ctx.commands.mapEvent<OpenUserAudioCommand, UserAudioEvent>(UserAudioEvent::OPEN);
        s.ctx.commands.mapEvent<CloseUserAudioCommand, UserAudioEvent>(UserAudioEvent::CLOSE);
    }
    void open(int userId) { s.ctx.bus.dispatchEvent(UserAudioEvent(UserAudioEvent::OPEN, userId)); }
    void close(int userId) { s.ctx.bus.dispatchEvent(UserAudioEvent(UserAudioEvent::CLOSE, userId)); }
    // Registers a voice setting for one user. Passing a value that is not a number still registers
    // it, which differs from having no setting.
    void fluent(int userId, double seconds) {
        auto voice = std::make_shared<AudioSettingVO>();
        voice->fluent = seconds;
        s.get<ISettingModel>()->addAudioSetting(userId, voice);
    }

    MediaSession s;
    // Declared after the session because it listens on the session's bus, and so it is also
    // destroyed first.
    EventRecorder updates{s.ctx.bus, {UserAudioEvent::UPDATE}};
};

// Rows are filled by position. The flag at the end defaults to false, so a row gives it only when
// a setting without a usable number is meant.
struct OpenCase {
    const char* name;
    int selfRoom;
    MediaSession::Who owner;
    double fluent; // NaN: no voice setting registered for the owner
    bool publish;
    double buffer, bufferMax;
    bool settingWithoutANumber = false; // a voice setting is registered, its buffer time not a number
};

class UserAudioOpenCases : public UserAudioCommandsFixture, public testing::WithParamInterface<OpenCase> {};

TEST_P(UserAudioOpenCases, PublishesTheOwnAndPlaysOthersWithBuffersByTheOwnersRole) {
    const OpenCase& c = GetParam();
    s.devices->addMicrophone(QStringLiteral("Built-in"));
    // The own user has id 5 throughout, so a row whose owner is 5 is about publishing.
    s.addSelf({5, UserRoleType::MEMBER, c.selfRoom, UserAuthType::SPEAK, true});
    // The own user is already in the table, and adding 5 again would create a second entry for one
    // participant.
    if (c.owner.id != 5) s.add(c.owner);
    // A real number registers a setting, and the flag registers one that holds no number. With
    // neither, the participant has no voice setting.
    if (!std::isnan(c.fluent) || c.settingWithoutANumber) fluent(c.owner.id, c.fluent);
    s.service->bringUp(QStringLiteral("audioFMS"));

    open(c.owner.id);

    const QString id = MediaSession::audioId(c.owner.id);
    auto* live = s.live(id);
    // A missing stream stops the test here, because the pointer is dereferenced below.
    ASSERT_NE(live, nullptr) << c.name;
    EXPECT_TRUE(live->calls.contains(c.publish ? QStringLiteral("publish:%1:live").arg(id)
                                               : QStringLiteral("play:%1").arg(id)))
        << c.name << ": " << live->calls.join(' ').toStdString();
    const auto setting = s.settingOf(id);
    EXPECT_EQ(setting->meidaType, "audio") << c.name;
    EXPECT_EQ(setting->streamType, c.publish ? "publish" : "play") << c.name;
    EXPECT_DOUBLE_EQ(setting->buffertime, c.buffer) << c.name;
    EXPECT_DOUBLE_EQ(setting->buffertimeMax, c.bufferMax) << c.name;
    // The buffer has to reach the transport too, and not just the stored setting.
    EXPECT_DOUBLE_EQ(live->bufferTime(), c.buffer) << c.name;
    EXPECT_FALSE(setting->audioReliable) << c.name;
    EXPECT_TRUE(setting->audioSampleAccess) << c.name;
    EXPECT_TRUE(setting->useJitterBuffer) << c.name;
    EXPECT_DOUBLE_EQ(setting->maxPauseBufferTime, 0) << c.name;

    // The own stream carries the microphone, and the notice says so; another's carries its stream.
    ASSERT_EQ(updates.count(UserAudioEvent::UPDATE), 1) << c.name;
    const auto* update = updates.last<UserAudioEvent>(UserAudioEvent::UPDATE);
    EXPECT_EQ(update->userId, c.owner.id);
    if (c.publish) {
        EXPECT_NE(live->microphone, nullptr) << c.name;
        // The cast needs the exact type put into the event: a microphone pointer for the own
        // stream and a shared stream for another's. A different type makes it throw.
        EXPECT_EQ(std::any_cast<platform::media::IMicrophone*>(update->value), live->microphone) << c.name;
    } else {
        EXPECT_EQ(live->microphone, nullptr) << c.name;
        EXPECT_EQ(std::any_cast<std::shared_ptr<Stream>>(update->value), s.get<IStreamModel>()->getStream(id))
            << c.name;
    }
}

// Marks a row without a number. It equals nothing, not even itself, so the test asks for it with
// isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kGroup = MediaSession::kGroup;

// A voice setting replaces the buffer time alone: 0.3 gives 0.3 and leaves the maximum at 0.5. For
// a trial participant the same 0.3 is ignored in favour of 0.1 and 1. A setting that is not a
// number falls back to the ordinary 0, so it never reaches the stream.
INSTANTIATE_TEST_SUITE_P(
    All, UserAudioOpenCases,
    testing::Values(
        OpenCase{"own, main room", 1, {5, UserRoleType::MEMBER, 1}, kNone, true, 0, 0.5},
        OpenCase{"own, group", kGroup, {5, UserRoleType::MEMBER, kGroup}, kNone, true, 0, 0.5},
        OpenCase{"own with a voice setting", 1, {5, UserRoleType::MEMBER, 1}, 0.2, true, 0.2, 0.5},
        OpenCase{"member, main room",
                 1,
                 {6, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true},
                 kNone,
                 false,
                 0,
                 0.5},
        OpenCase{"member, group",
                 kGroup,
                 {6, UserRoleType::MEMBER, kGroup, UserAuthType::SPEAK, true},
                 kNone,
                 false,
                 0,
                 0.5},
        OpenCase{"member with fluent 0.3", 1, {6, UserRoleType::MEMBER, 1}, 0.3, false, 0.3, 0.5},
        OpenCase{"teacher", 1, {7, UserRoleType::TEACHER, 1}, kNone, false, 0, 0.5},
        OpenCase{"trial: its own buffers whatever the voice setting",
                 1,
                 {6, UserRoleType::TRIAL, 1},
                 0.3,
                 false,
                 0.1,
                 1},
        OpenCase{"trial of all", 1, {6, UserRoleType::TRIAL_ALL, 1}, kNone, false, 0.1, 1},
        OpenCase{"embedded guest: the ordinary buffers",
                 1,
                 {6, UserRoleType::EMBED_GUEST, 1},
                 kNone,
                 false,
                 0,
                 0.5},
        OpenCase{
            "a voice setting without a buffer time", 1, {6, UserRoleType::MEMBER, 1}, kNone, false, 0, 0.5},
        OpenCase{"a voice setting whose buffer time is not a number",
                 1,
                 {6, UserRoleType::MEMBER, 1},
                 kNone,
                 false,
                 0,
                 0.5,
                 true}));

TEST_F(UserAudioCommandsFixture, StreamIdsCarryTheOrganisationOnlyWhenPositiveAndFlagZeroForMeetingsOf3) {
    s.addSelf({5});
    s.add({6});
    s.service->bringUp(QStringLiteral("audioFMS"));
    struct Row {
        const char* meetingId;
        int orgId;
        const char* expected;
    };
    // An organisation of 12 is placed between date and meeting, while 0 and -3 leave that part
    // out. Meeting 3456 ends its id in 0 where 1234 ends in 1.
    for (const Row& r :
         {Row{"1234", 0, "20260315@1234@6@audio@1"}, Row{"1234", -3, "20260315@1234@6@audio@1"},
          Row{"1234", 12, "20260315@12@1234@6@audio@1"}, Row{"3456", 12, "20260315@12@3456@6@audio@0"}}) {
        // The record is changed in place, so the next open builds its id from the new values for
        // the same participant.
        s.meeting->meetingId = QString::fromLatin1(r.meetingId);
        s.meeting->orgId = r.orgId;
        open(6);
        EXPECT_NE(s.live(QString::fromLatin1(r.expected)), nullptr) << r.expected;
    }
}

TEST_F(UserAudioCommandsFixture, NothingOpensWithoutTheAudioConnectionOrForAnUnknownParticipant) {
    s.addSelf({5});
    s.add({6});
    open(6); // no connection at all
    s.service->bringUp(QStringLiteral("audioFMS"));
    // The service still holds the connection object but reports it as down, so having an object is
    // not enough to open a stream.
    s.service->up.clear(); // held but down
    open(6);
    EXPECT_EQ(s.live(MediaSession::audioId(6)), nullptr);

    // The connection is up again, so what stops the next open is the unknown participant 42.
    s.service->up << QStringLiteral("audioFMS");
    open(42);
    EXPECT_EQ(s.live(MediaSession::audioId(42)), nullptr);
    EXPECT_EQ(updates.count(UserAudioEvent::UPDATE), 0);
    // The registry could be empty although a stream had been made, so the connection itself is
    // checked as well.
    EXPECT_TRUE(s.service->connections.value(QStringLiteral("audioFMS"))->streams.isEmpty());
}

TEST_F(UserAudioCommandsFixture, ASecondOpenKeepsTheStreamButReattachesAndAnnouncesAgain) {
    s.devices->addMicrophone(QStringLiteral("Built-in"));
    s.addSelf({5});
    // Kept to count the streams made on the connection, which would show a second one even if the
    // registry had replaced the first.
    auto& audioFMS = s.service->bringUp(QStringLiteral("audioFMS"));
    open(5);
    open(5);
    EXPECT_EQ(audioFMS.streams.size(), 1);
    auto* live = s.live(MediaSession::audioId(5));
    ASSERT_NE(live, nullptr);
    // Publishing happens once, while attaching and the notice happen on each open. A repeated open
    // can thus pick up the microphone again without interrupting the stream.
    EXPECT_EQ(live->calls.count(QStringLiteral("publish:%1:live").arg(MediaSession::audioId(5))), 1);
    EXPECT_EQ(live->calls.count(QStringLiteral("attachAudio")), 2);
    EXPECT_EQ(updates.count(UserAudioEvent::UPDATE), 2);
}

TEST_F(UserAudioCommandsFixture, WithoutAMicrophoneTheOwnStreamIsPublishedEmpty) {
    s.addSelf({5});
    s.service->bringUp(QStringLiteral("audioFMS"));
    open(5);
    auto* live = s.live(MediaSession::audioId(5));
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->calls.contains(QStringLiteral("publish:%1:live").arg(MediaSession::audioId(5))));
    EXPECT_EQ(live->microphone, nullptr);
    // Attached all the same, with nothing: the stream counts as the own audio being published.
    EXPECT_EQ(s.get<IStreamModel>()->getStream(MediaSession::audioId(5))->workingOn, "audio_publish");
    ASSERT_EQ(updates.count(UserAudioEvent::UPDATE), 1);
    // Without a microphone the event is still sent, but its value is empty. A listener has to test
    // has_value before it casts.
    EXPECT_FALSE(updates.last<UserAudioEvent>(UserAudioEvent::UPDATE)->value.has_value());
}

TEST_F(UserAudioCommandsFixture, CloseDetachesTheMicrophoneAndClosesEvenAfterTheParticipantLeft) {
    s.devices->addMicrophone(QStringLiteral("Built-in"));
    s.addSelf({5});
    s.add({6});
    s.service->bringUp(QStringLiteral("audioFMS"));
    open(5);
    open(6);
    // Both pointers are fetched before closing, because the lookup gives null afterwards. The fake
    // streams have to outlive their registry entries for the later checks.
    auto* own = s.live(MediaSession::audioId(5));
    auto* other = s.live(MediaSession::audioId(6));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);

    close(5);
    EXPECT_EQ(s.live(MediaSession::audioId(5)), nullptr);
    EXPECT_EQ(own->microphone, nullptr);
    EXPECT_TRUE(own->calls.contains(QStringLiteral("close")));

    // The participant is gone from the user table before the close, so closing must find the
    // stream without needing the user.
    s.get<IUserModel>()->removeUser(6);
    close(6);
    EXPECT_EQ(s.live(MediaSession::audioId(6)), nullptr);
    EXPECT_TRUE(other->calls.contains(QStringLiteral("close")));

    s.service->up.clear();
    close(9); // never opened, connection down: nothing to do
}

// The room-wide road through the bound commands: what ends up published and played.
TEST_F(UserAudioCommandsFixture, InitUsersAudioPublishesTheOwnAndPlaysTheSpeakersOfTheOwnRoomOnly) {
    s.devices->addMicrophone(QStringLiteral("Built-in"));
    s.addSelf({5, UserRoleType::MEMBER, kGroup, UserAuthType::SPEAK, true});
    // The pointer is kept so that this speaker's state can be changed between the two runs.
    auto speaker = s.add({6, UserRoleType::MEMBER, kGroup, UserAuthType::SPEAK, true});
    s.add({8, UserRoleType::TRIAL, kGroup, UserAuthType::SPEAK, true});
    s.add({9, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true});
    s.service->bringUp(QStringLiteral("audioFMS"));
    // The session counts as logged in before the command runs. The constructor does not set this.
    s.loggedIn();

    s.ctx.commands.execute<InitUsersAudioCommand>();
    auto* own = s.live(MediaSession::audioId(5));
    auto* heard = s.live(MediaSession::audioId(6));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(own->calls.contains(QStringLiteral("publish:%1:live").arg(MediaSession::audioId(5))));
    EXPECT_TRUE(heard->calls.contains(QStringLiteral("play:%1").arg(MediaSession::audioId(6))));
    // Participant 8 speaks in the same group but has the trial role, and 9 is an ordinary speaker
    // in room 1. Role and room each keep a stream from being opened.
    EXPECT_EQ(s.live(MediaSession::audioId(8)), nullptr);
    EXPECT_EQ(s.live(MediaSession::audioId(9)), nullptr);

    // The speaker turns the microphone off: the next settling closes that stream only.
    speaker->uservo()->isSpeakOn = false;
    // A second run compares the participants' present state with the open streams. It closes 6,
    // who no longer speaks, and leaves the own stream as it is.
    s.ctx.commands.execute<InitUsersAudioCommand>();
    EXPECT_EQ(s.live(MediaSession::audioId(6)), nullptr);
    EXPECT_NE(s.live(MediaSession::audioId(5)), nullptr);
}

} // namespace
