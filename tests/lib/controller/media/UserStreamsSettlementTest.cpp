/*
 * Checks which audio and video requests are raised when the main teacher, a joining participant or
 * the whole room is settled. A test first registers the participants, then starts a command
 * through the bus or, for the room's audio, directly. The fixture's recorder collects the open and
 * close events, and requests() turns them into short words that are compared as a whole list, so
 * order, surplus and absence all count.
 */
#include "lib/controller/media/CheckUserSteamsCommand.h"
#include "lib/controller/media/InitLeaderCommand.h"
#include "lib/controller/media/InitUsersAudioCommand.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserVideoEvent.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::MediaSession;

namespace {

// Which requests the settling commands raise, in order, as "open:<id>" and "close:<id>", audio and
// video apart.
class UserStreamsSettlement : public testing::Test {
protected:
    UserStreamsSettlement() {
        s.ctx.commands.mapEvent<InitLeaderCommand>(MaintTeacherEvent::INIT);
        s.ctx.commands.mapEvent<CheckUserSteamsCommand, CheckUserStreamsEvent>(
            CheckUserStreamsEvent::CHECK_AUDIO_VIDEO);
    }
    // Tells events apart by class and then by the ending of the type string: a UserAudioEvent of
    // type OPEN for participant 7 becomes "audio-open:7".
    QStringList requests() const {
        QStringList out;
        for (const auto& e : heard.events) {
            // Whatever does not end in "open" counts as a close. This works because the recorder
            // listens to open and close types only; another type added there would be reported as
            // a close too.
            const QString kind =
                e->type().endsWith(u"open") ? QStringLiteral("open") : QStringLiteral("close");
            if (const auto* a = dynamic_cast<const UserAudioEvent*>(e.get()))
                out << QStringLiteral("audio-%1:%2").arg(kind).arg(a->userId);
            if (const auto* v = dynamic_cast<const UserVideoEvent*>(e.get()))
                out << QStringLiteral("video-%1:%2").arg(kind).arg(v->userId);
        }
        return out;
    }

    // Has to stand before the recorder, which takes the bus from it: members are built in
    // declaration order and destroyed in reverse.
    MediaSession s;
    EventRecorder heard{
        s.ctx.bus,
        {UserAudioEvent::OPEN, UserAudioEvent::CLOSE, UserVideoEvent::OPEN, UserVideoEvent::CLOSE}};
};

struct LeaderCase {
    const char* name;
    int selfRoom;
    int teacherRoom;
    bool speakOn;
    bool videoOn;
    // Set on our own user object, not on the teacher's.
    bool hideLeaderVideo;
    QStringList expected;
};

class InitLeaderCommandCases : public UserStreamsSettlement,
                               public testing::WithParamInterface<LeaderCase> {};

TEST_P(InitLeaderCommandCases, SettlesTheTeachersVideoBeforeItsAudio) {
    const LeaderCase& c = GetParam();
    s.addSelf({5, UserRoleType::MEMBER, c.selfRoom})->uservo()->hideLeaderVideo = c.hideLeaderVideo;
    s.addTeacher(7, c.teacherRoom, c.speakOn, c.videoOn);
    s.ctx.bus.dispatchEvent(MaintTeacherEvent(MaintTeacherEvent::INIT));
    EXPECT_EQ(requests(), c.expected) << c.name;
}

// No request and a close are different results. With the camera off nothing is asked for the
// video, while a microphone that is off gives "audio-close:7", and a hidden leader video gives
// "video-close:7" although the camera is on. A teacher in room 1 while we sit in the group gets
// neither.
INSTANTIATE_TEST_SUITE_P(
    All, InitLeaderCommandCases,
    testing::Values(
        LeaderCase{"camera and microphone on", 1, 1, true, true, false, {"video-open:7", "audio-open:7"}},
        LeaderCase{"microphone off", 1, 1, false, true, false, {"video-open:7", "audio-close:7"}},
        LeaderCase{"camera off as well: no video request", 1, 1, false, false, false, {"audio-close:7"}},
        LeaderCase{"teacher with us in a group",
                   MediaSession::kGroup,
                   MediaSession::kGroup,
                   true,
                   true,
                   false,
                   {"video-open:7", "audio-open:7"}},
        LeaderCase{"teacher in the main room, we in a group", MediaSession::kGroup, 1, true, true, false, {}},
        LeaderCase{"leader video hidden", 1, 1, true, true, true, {"video-close:7", "audio-open:7"}}));

// The role TEACHER is not enough: the last flag, which marks the main teacher, is false, so
// nothing is raised even with both rights and both devices on.
TEST_F(UserStreamsSettlement, InitLeaderWithoutAMainTeacherRaisesNothing) {
    s.addSelf({5});
    s.add({7, UserRoleType::TEACHER, 1, UserAuthType::CAMERA | UserAuthType::SPEAK, true, true, false});
    s.ctx.bus.dispatchEvent(MaintTeacherEvent(MaintTeacherEvent::INIT));
    EXPECT_TRUE(requests().isEmpty());
}

struct CheckCase {
    const char* name;
    MediaSession::Who who;
    // The room named by the event, kept apart from who.room so that a case can ask for room 99
    // while the participant is registered in room 1.
    int room;
    QStringList expected;
};

class CheckUserSteamsCommandCases : public UserStreamsSettlement,
                                    public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckUserSteamsCommandCases, OpensOnlyWhatTheJoinerMayAndDoesSend) {
    const CheckCase& c = GetParam();
    s.addSelf({5});
    // The role and rights written in a main-teacher case are not handed on; only id, room and the
    // two device flags are.
    if (c.who.mainTeacher)
        s.addTeacher(c.who.id, c.who.room, c.who.speakOn, c.who.videoOn);
    else
        s.add(c.who);
    s.ctx.bus.dispatchEvent(
        CheckUserStreamsEvent(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, c.room, c.who.id));
    EXPECT_EQ(requests(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, CheckUserSteamsCommandCases,
    testing::Values(
        CheckCase{"member who may speak and speaks",
                  {8, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true},
                  1,
                  {"audio-open:8"}},
        CheckCase{"member with the microphone off: nothing closed",
                  {8, UserRoleType::MEMBER, 1, UserAuthType::SPEAK},
                  1,
                  {}},
        CheckCase{"trial participant", {8, UserRoleType::TRIAL, 1, UserAuthType::SPEAK, true}, 1, {}},
        CheckCase{"the main teacher gets the main-teacher settlement",
                  {7, UserRoleType::TEACHER, 1, 0, true, true, true},
                  1,
                  {"video-open:7", "audio-open:7"}},
        CheckCase{"an assistant teacher gets his audio, not the settlement",
                  {9, UserRoleType::TEACHER, 1, UserAuthType::CAMERA | UserAuthType::SPEAK, true, true},
                  1,
                  {"audio-open:9"}},
        CheckCase{"a room the room model does not hold",
                  {8, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true},
                  99,
                  {}}));

TEST_F(UserStreamsSettlement, CheckUserStreamsForAnUnregisteredParticipantDoesNothing) {
    s.addSelf({5});
    s.ctx.bus.dispatchEvent(CheckUserStreamsEvent(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, 1, 42));
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(UserStreamsSettlement, InitUsersAudioSettlesTheOwnRoomInRegistryOrderOnlyOnceLoggedInAndConnected) {
    s.addSelf({5, UserRoleType::MEMBER, MediaSession::kGroup, UserAuthType::SPEAK, true});
    s.add({6, UserRoleType::MEMBER, MediaSession::kGroup, UserAuthType::SPEAK, true});
    s.add({8, UserRoleType::MEMBER, MediaSession::kGroup, 0, true});
    s.add({9, UserRoleType::EMBED_GUEST, MediaSession::kGroup, UserAuthType::SPEAK, true});
    s.add({10, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true}); // another room: untouched

    // Here the connection is up and login is missing; the next run swaps the two, so each
    // condition is seen to block by itself.
    s.service->up << QStringLiteral("audioFMS");
    s.ctx.commands.execute<InitUsersAudioCommand>();
    EXPECT_TRUE(requests().isEmpty()) << "login has not succeeded yet";

    s.loggedIn();
    s.service->up.clear();
    s.ctx.commands.execute<InitUsersAudioCommand>();
    EXPECT_TRUE(requests().isEmpty()) << "audioFMS is down";

    s.service->up << QStringLiteral("audioFMS");
    s.ctx.commands.execute<InitUsersAudioCommand>();
    // 5 and 6 hold the right and speak, so they are opened; 8 speaks without the right and 9 is an
    // embed guest, so both are closed. The recorder is not emptied between the runs, so this list
    // also proves that the first two added nothing.
    EXPECT_EQ(requests(), (QStringList{"audio-open:5", "audio-open:6", "audio-close:8", "audio-close:9"}));
}

} // namespace
