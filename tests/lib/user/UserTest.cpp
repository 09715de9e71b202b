/*
 * Checks how a User reports to the rest of the program and how it keeps its record. Both its
 * requests to the server and its notices of a change are raised on the user's own dispatcher,
 * wrapped in a SEND_EVT UserEvent whose sendEvent holds the real message. Relayed records those
 * wrappers and opens them, so the tests can compare inner types and fields in call order. Other
 * tests cover copying of records, the trial flag by role and the kinds of user that send nothing.
 */
#include "lib/user/User.h"
#include "lib/events/UserEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAudioEvent.h"
#include "lib/events/packer/user/PackUserToServerSynVideoEvent.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/user/TeachSupport.h"
#include "lib/user/Teacher.h"
#include "lib/user/Trial.h"

#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
namespace fw = vexa::fw;
using vexa::test::EventRecorder;

namespace {

// A participant of role 1 in room 1. The id goes into the record before setUservo, because that
// call is when the user takes over its own id.
std::shared_ptr<User> member(int userId, int auth = 0) {
    auto user = std::make_shared<User>();
    auto vo = std::make_shared<UserVO>();
    vo->userId = userId;
    vo->role = 1;
    vo->auth = auth;
    vo->roomId = 1;
    user->setUservo(vo);
    return user;
}

// What the participant raised on itself: the relay wrappers, unwrapped.
struct Relayed {
    // Listens on the participant's dispatcher, so it has to be created before the calls under
    // test; anything raised earlier is not recorded.
    explicit Relayed(IUser& user)
        : recorder(user.dispatcher(), {UserEvent::SEND_EVT}) {}
    // Gives null when the recorded event is not a UserEvent or carries nothing inside. The pointer
    // refers to an event the recorder holds, so it is good for as long as this object keeps its
    // recording.
    const fw::Event* inner(size_t i) const {
        const auto* wrapper = dynamic_cast<const UserEvent*>(recorder.events.at(i).get());
        return wrapper ? wrapper->sendEvent.get() : nullptr;
    }
    template <class E>
    const E& as(size_t i) const {
        // The checked cast tells event classes apart, so an inner event of another class is
        // reported here as a failed expectation.
        const auto* typed = dynamic_cast<const E*>(inner(i));
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    EventRecorder recorder;
};

} // namespace

TEST(UserRelay, RequestsGoOutWrappedWithTheParticipantAndTheirFields) {
    auto user = member(56);
    // The last room 4, the current room 1 and the requested room 3 all differ, so a field filled
    // from the wrong one shows.
    user->uservo()->setLastRoomId(4);
    Relayed relayed(*user);

    user->joinRoom(3);
    user->leaveRoom(3);
    user->sendSpeakOn(true);
    user->sendVideoOn(false);

    // Stops here if the count is off, since the lines below read the events by position.
    ASSERT_EQ(relayed.recorder.events.size(), 4u);
    const auto* wrapper = dynamic_cast<const UserEvent*>(relayed.recorder.events[0].get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->user.get(), user.get());

    const auto& join = relayed.as<PackUserToServerJoinRoomEvent>(0);
    EXPECT_EQ(join.type(), PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    EXPECT_EQ(join.userId, 56);
    EXPECT_EQ(join.roomId, 3);
    EXPECT_EQ(join.lastRoomId, 4);

    const auto& leave = relayed.as<PackUserToServerEvent>(1);
    EXPECT_EQ(leave.type(), PackUserToServerEvent::TO_SERVER_LEAVE_ROOM);
    // A leave request is the generic server event with its fields in a parameter object, unlike
    // join, audio and video, whose fields sit on the event itself.
    const auto* params = dynamic_cast<const PackUserCmd_2*>(leave.params.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->leaveUserId, 56);
    EXPECT_EQ(params->leaveRoomId, 3);

    const auto& speak = relayed.as<PackUserToServerSynAudioEvent>(2);
    EXPECT_EQ(speak.type(), PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO);
    EXPECT_EQ(speak.userId, 56);
    EXPECT_TRUE(speak.isOn);
    const auto& video = relayed.as<PackUserToServerSynVideoEvent>(3);
    EXPECT_EQ(video.type(), PackUserToServerSynVideoEvent::TO_SERVER_SYN_VIDEO);
    EXPECT_FALSE(video.isOn);
}

TEST(UserRelay, JoinSendsTheLastRoomHeldAtTheTimeOfTheCall) {
    auto user = member(7);
    Relayed relayed(*user);
    user->uservo()->setLastRoomId(2);
    user->joinRoom(5);
    // Changed between the two calls, while both events are read only afterwards. Each must
    // therefore hold its own copy: 2 in the first and 5 in the second. A value looked up late
    // would give 5 twice.
    user->uservo()->setLastRoomId(5);
    user->joinRoom(1);
    EXPECT_EQ(relayed.as<PackUserToServerJoinRoomEvent>(0).lastRoomId, 2);
    EXPECT_EQ(relayed.as<PackUserToServerJoinRoomEvent>(1).lastRoomId, 5);
}

TEST(UserRelay, NoticesChangeTheRecordAndCarryTheirFields) {
    auto user = member(9, 0);
    Relayed relayed(*user);

    // The first call comes while auth is 0 and the second after it becomes 2, the speak bit.
    // hasSpeakAuth must follow the record, false and then true, while isOn runs the opposite way
    // from true to false.
    user->updateSpeakOn(true, true);
    user->uservo()->auth = 2;
    user->updateSpeakOn(false, false);
    user->updateVideoOn(true);
    user->updateAudioAuth(true, true);
    user->updatePaintAuth(false, true);
    user->updateChatAuth(true);
    user->updateVideoAuth(false);
    auto other = member(10);
    // The notice carries the selected user and the id 10, not the one raising it, and the record
    // remembers 10 as the last video user.
    user->selectVideoUser(10, other);
    // The first number is the room being joined and the second the room of the local participant,
    // read back below as roomId 3 and selfRoomId 1.
    user->updateJoinRoom(3, 1);
    user->updateLeaveRoom(3);
    user->updateIsHost(true);

    const QStringList expectedTypes = {
        UserEvent::UPDATE_SPEAK_ON,   UserEvent::UPDATE_SPEAK_ON,   UserEvent::UPDATE_VIDEO_ON,
        UserEvent::UPDATE_SPEAK_AUTH, UserEvent::UPDATE_PAINT_AUTH, UserEvent::UPDATE_CHAT_AUTH,
        UserEvent::UPDATE_VIDEO_AUTH, UserEvent::UPDATE_VIDEO_USER, UserEvent::UPDATE_JOIN_ROOM,
        UserEvent::UPDATE_LEAVE_ROOM, UserEvent::UPDATE_IS_HOST};
    ASSERT_EQ(relayed.recorder.events.size(), size_t(expectedTypes.size()));
    // Notices come out one for one and in call order, so the positions used further down refer to
    // the calls above: 7 is the video selection, 8 the join and 10 the host change.
    for (int i = 0; i < expectedTypes.size(); ++i)
        EXPECT_EQ(relayed.inner(i)->type(), expectedTypes[i]) << i;

    // Without the speak bit the menu must not follow the microphone state.
    const auto& first = relayed.as<UserEvent>(0);
    EXPECT_TRUE(first.isOn);
    EXPECT_TRUE(first.isSelf);
    EXPECT_FALSE(first.hasSpeakAuth);
    EXPECT_EQ(first.userId, 9);
    EXPECT_TRUE(relayed.as<UserEvent>(1).hasSpeakAuth);
    // The on states are written to the record as well as announced; the second speak call left
    // this one off.
    EXPECT_FALSE(user->uservo()->isSpeakOn);
    EXPECT_TRUE(user->uservo()->isVideoOn);
    EXPECT_EQ(user->uservo()->lastVideoUserId, 10);

    const auto& select = relayed.as<UserEvent>(7);
    EXPECT_EQ(select.userId, 10);
    EXPECT_EQ(select.user.get(), other.get());
    const auto& join = relayed.as<UserEvent>(8);
    EXPECT_EQ(join.user.get(), user.get());
    EXPECT_EQ(join.roomId, 3);
    EXPECT_EQ(join.selfRoomId, 1);
    EXPECT_TRUE(relayed.as<UserEvent>(10).isOn);
    // The auth notices only announce.
    EXPECT_EQ(user->uservo()->auth, 2);
}

TEST(UserRecord, UpdateCopiesByValueAndKeepsTheIdSetWithTheRecord) {
    auto user = member(11);
    auto incoming = std::make_shared<UserVO>();
    incoming->userId = 99;
    incoming->roomId = 3;
    incoming->nickName = QStringLiteral("n");
    incoming->hostIds = {3};
    const UserVOPtr stored = user->updateUserVO(*incoming);

    // The returned record is the one the user now holds, and it is not the object passed in.
    // Appending 4 to the caller's list afterwards must leave the stored list at 3 alone.
    EXPECT_EQ(stored.get(), user->uservo().get());
    EXPECT_NE(stored.get(), incoming.get());
    incoming->hostIds.append(4);
    EXPECT_EQ(user->uservo()->hostIds, (QList<int>{3}));
    EXPECT_EQ(user->roomId(), 3);
    // The id follows the record only when a record is set.
    EXPECT_EQ(user->userId(), 11);

    UserVO names;
    names.nickName = QStringLiteral("nick");
    names.userName = QStringLiteral("name");
    // A room that must be ignored: updateNames takes over the two names only, so the user stays in
    // room 3.
    names.roomId = 7;
    user->updateNames(names);
    EXPECT_EQ(user->uservo()->nickName, QStringLiteral("nick"));
    EXPECT_EQ(user->uservo()->userName, QStringLiteral("name"));
    EXPECT_EQ(user->roomId(), 3);
}

TEST(UserKinds, TrialFlagByRoleAndAdminsSendNothing) {
    for (int role : {0, 1, 2, 3, 4, 6, 7, 8, 9}) {
        auto user = member(1);
        // Set on the record after it was handed over, so isTrial has to read the role at the time
        // of the question.
        user->uservo()->role = role;
        EXPECT_EQ(user->isTrial(), role == 2 || role == 4 || role == 8) << role;
    }
    auto teacher = std::make_shared<Teacher>();
    auto support = std::make_shared<TeachSupport>();
    // The three teacher calls must return null and also leave this recorder empty, so no request
    // goes out by way of the dispatcher either.
    EventRecorder heard(teacher->dispatcher(), {UserEvent::SEND_EVT});
    EXPECT_EQ(teacher->sendUserVideoOn(3, true), nullptr);
    EXPECT_EQ(teacher->sendUserSpeakOn(3, true), nullptr);
    EXPECT_EQ(teacher->sendUserAuthOn(3, true), nullptr);
    EXPECT_EQ(support->sendUserSpeakOn(3, false), nullptr);
    EXPECT_TRUE(heard.events.empty());

    // A controller is there from the start, before any record has been set.
    auto trial = std::make_shared<Trial>();
    EXPECT_NE(trial->authController(), nullptr);
}
