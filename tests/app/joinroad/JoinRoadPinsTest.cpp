/*
 * Checks what single steps of the join road leave on the models and announce to the screens,
 * without looking at the socket. The fixture signs in user 56 in room 1 and replaces the stream
 * service with one that reports its connections as standing. A test then sets rights on the
 * records, starts a recorder and dispatches one kind of event, so what is heard comes from that
 * step.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/service/stream/IStreamService.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;

namespace {

// Reports every connection as standing but hands out no connection object, and connect() drops its
// callback without calling it. Commands can thus pass their check for a connection while no media
// is opened.
class StandingStreams final : public IStreamService {
public:
    void disConnectAll() override {}
    void connect(const QString&, const QString&, std::function<void()>) override {}
    void reTryConnect(const QString&) override {}
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString&) const override {
        return nullptr;
    }
    void distory(const QString&) override {}
    bool hasConnected(const QString&) const override { return true; }
};

// What the join road leaves on the real models and tells the screens, step by step.
class JoinRoadPins : public testing::Test {
protected:
    // The stream service is mapped before the command table is run, so that it is in place for the
    // commands. Signing in comes last, and self keeps the own participant, whose record the tests
    // change directly.
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapValue<IStreamService>(std::make_shared<StandingStreams>());
        app::BootstrapCommands::run(ctx.commands);
        self = ctx.signIn(56, UserRoleType::MEMBER, 1);
    }
    // Carries no user records, so the rights that a test has put on the participants are not
    // overwritten by the list.
    void roomList() {
        PackRoomOt_4 out;
        out.roomList = {JoinRoadContext::room(1, 9)};
        ctx.bus.dispatchEvent(PackRoomGetRoomListEvent(PackRoomGetRoomListEvent::GET_ROOM_LIST, out));
    }
    // Gives null when no event of this type carries the user id, so a test can compare with
    // nullptr to learn whether that user was addressed.
    template <class E>
    const E* lastOf(const test::EventRecorder& r, const QString& type, int userId) {
        for (const auto* e : r.all<E>(type))
            if (e->userId == userId) return e;
        return nullptr;
    }

    JoinRoadContext ctx;
    IUserPtr self;
};

} // namespace

TEST_F(JoinRoadPins, TheFirstRoomListTellsTheOwnSpeakingRightsDrawingAndTheUserList) {
    // Rights are bits in one number, here 2 | 512 = 514. They are written straight to the record
    // before the recorder exists, so the events below are the work of the room list.
    self->uservo()->auth = 2 | 512;
    self->uservo()->isSpeakOn = true;
    test::EventRecorder heard(ctx.bus, {UserEvent::UPDATE_SPEAK_ON, UserEvent::UPDATE_SPEAK_AUTH,
                                        UserEvent::UPDATE_PAINT_AUTH, UserListEvent::UPDATE});
    roomList();
    const auto* speaking = heard.last<UserEvent>(UserEvent::UPDATE_SPEAK_ON);
    ASSERT_NE(speaking, nullptr) << "the own speaking state";
    EXPECT_TRUE(speaking->isOn);
    EXPECT_TRUE(speaking->isSelf);
    const auto* speakRight = heard.last<UserEvent>(UserEvent::UPDATE_SPEAK_AUTH);
    ASSERT_NE(speakRight, nullptr) << "the own speak right";
    EXPECT_TRUE(speakRight->isOn);
    const auto* drawing = heard.last<UserEvent>(UserEvent::UPDATE_PAINT_AUTH);
    ASSERT_NE(drawing, nullptr) << "the own drawing right";
    EXPECT_EQ(heard.count(UserListEvent::UPDATE), 1) << "the visible user list";
}

// The same SUCCESS event is sent twice and differs in effect through the login flag alone: before
// the login nothing is opened or closed, afterwards the audio of speaker 57 is opened.
TEST_F(JoinRoadPins, AnAudioConnectionThatStandsAgainWhileLoggedInSettlesTheRoomsAudio) {
    auto speaker = ctx.addUser(57, UserRoleType::MEMBER, 1);
    speaker->uservo()->auth = 2;
    speaker->uservo()->isSpeakOn = true;
    test::EventRecorder heard(ctx.bus, {UserAudioEvent::OPEN, UserAudioEvent::CLOSE});
    ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::SUCCESS, "audioFMS"));
    EXPECT_TRUE(heard.events.empty()) << "not logged in yet";
    // Set by hand and not through a room list, whose own audio step could open the speaker and
    // hide whether the connection event did.
    ctx.system()->setLoginSuccessed(true);
    ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::SUCCESS, "audioFMS"));
    EXPECT_NE(lastOf<UserAudioEvent>(heard, UserAudioEvent::OPEN, 57), nullptr);
}

// The registered object stays the same while its record takes the new name and rights, so pointers
// held elsewhere see the change. This holds for a notice into the room the user is already in.
TEST_F(JoinRoadPins, AJoinNoticeOfARegisteredUserTakesHisNewRecord) {
    auto known = ctx.addUser(57, UserRoleType::MEMBER, 1);
    auto record = JoinRoadContext::record(57, UserRoleType::MEMBER, 1, QStringLiteral("新名字"));
    record->auth = 4;
    PackUserOut_4 out;
    out.roomId = 1;
    out.uservo = record;
    ctx.bus.dispatchEvent(PackUserJoinRoomEvent(PackUserJoinRoomEvent::PACK_USER_JION_ROOM, out));
    ASSERT_EQ(ctx.users()->getUser(57), known);
    EXPECT_EQ(known->uservo()->nickName, "新名字");
    EXPECT_EQ(known->uservo()->auth, 4);
}
