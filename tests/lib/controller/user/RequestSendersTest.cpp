/*
 * Checks the exact bytes that room and user requests put on the wire. A test dispatches a request
 * event, the command bound by the real bootstrap builds a packet, and the capturing socket packs
 * it and keeps the frame instead of sending it. The header takes its user from the signed-in
 * participant, so signIn must run before a dispatch that should produce a frame. The clock is
 * pinned, which makes whole frames comparable as hex.
 */
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/room/PackRoomToServerCreateRoomsEvent.h"
#include "lib/events/packer/room/PackRoomToServerDeleteRoomsThanMainroomEvent.h"
#include "lib/events/packer/room/PackRoomToServerEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/events/packer/user/PackUserToServerGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAudioEvent.h"
#include "lib/model/UserModel.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/parse/user/PackUserCmd_15.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/service/socket/ISocketService.h"
#include "support/Hex.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;

namespace {

// Encodes through the real router and keeps what would be written.
class CapturingSocket final : public fw::Actor, public ISocketService {
public:
    void connect(const QString&, int) override {}
    void disConnect() override {}
    // Reports no connection, yet the tests expect frames, so the senders must hand them over
    // without depending on this answer.
    bool connected() const override { return false; }
    void callRemote(const QByteArray& frame) override { written.append(frame); }
    // Packing is left to the injected SCPacker, so the expected bytes cover the real wire layout
    // and not a copy of it kept here.
    QByteArray encode(const PackCmdInVO& packet) override { return inject<SCPacker>()->pack(packet); }
    int conect_times() const override { return 0; }
    void setConect_times(int) override {}
    int conect_max_times() const override { return 3; }
    void setConect_max_times(int) override {}
    // Drops the callback, so no connection attempt ever runs during a test.
    void scheduleAttempt(int, std::function<void()>) override {}
    bool attemptPending() const override { return false; }
    void clear() override {}

    // Frames in the order they were handed over; the tests compare the whole list, so an extra
    // frame fails as well as a missing one.
    QList<QByteArray> written;
};

class RequestSenders : public testing::Test {
protected:
    void SetUp() override {
        LibBootstrapClasses::run(ctx.injector);
        // The injector gets the very object the fixture holds, which is how written() sees what
        // the commands send.
        ctx.injector.mapValue<ISocketService>(socket);
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        LibBootstrapCommands::run(ctx.commands);
        // This value is 0x0000018bcfe56800, the eight time bytes in each expected header.
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    }
    // The time source is static and outlives the fixture, so it is emptied here to keep the pinned
    // clock out of later tests.
    void TearDown() override { ParseUtils::setTimeSource({}); }

    // The own participant 56, now in room 1.
    void signIn() {
        auto users = ctx.injector.getInstance<IUserModel>();
        auto self = users->createUser(1);
        // These two ids become 00000038 and 00000001 in the headers below, unless a request names
        // another room for its header.
        auto record = std::make_shared<UserVO>();
        record->userId = 56;
        record->roomId = 1;
        self->setUservo(record);
        users->setUserself(self);
    }
    QStringList written() const {
        QStringList out;
        for (const QByteArray& f : socket->written)
            out << test::toHex(f);
        return out;
    }

    test::SessionContext ctx;
    std::shared_ptr<CapturingSocket> socket = std::make_shared<CapturingSocket>();
};

QString hex(const char* text) {
    // Decoding and encoding again brings the spaced literals into the same form as written(), so
    // the spaces serve only the reader.
    return test::toHex(fromHex(text));
}

// The header keeps room 1, where the participant still is, while the target room 3 stands in the
// body after the user id and before the last room. The length 0x1d is 29: 17 bytes from the user
// id through the forward type, plus three four-byte numbers.
TEST_F(RequestSenders, JoinRequestIsTheFrameOfTheExample) {
    signIn();
    PackUserToServerJoinRoomEvent join(PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    join.userId = 56;
    join.roomId = 3;
    join.lastRoomId = 1;
    ctx.bus.dispatchEvent(join);
    EXPECT_EQ(written(), QStringList{hex("0000001d 08 01 0006 0001 00000038 00000001 0000018bcfe56800 01"
                                         "00000038 00000003 00000001")});
}

TEST_F(RequestSenders, UserListAsksWithTheRoomInTheHeader) {
    signIn();
    PackUserToServerGetRoomUsersEvent ask(PackUserToServerGetRoomUsersEvent::TO_SERVER_GET_ULIST);
    // 9999 is 0x270f and differs from the own room 1, so the frame shows that the header takes the
    // room from the request. The body holds two zeros and no room id.
    ask.roomId = 9999;
    ctx.bus.dispatchEvent(ask);
    EXPECT_EQ(
        written(),
        QStringList{hex("00000019 08 01 0006 0005 00000038 0000270f 0000018bcfe56800 00 00000000 00000000")});
}

// The forward type is the byte after the time: 1 for leaving, 2 for raising a hand and 3 for
// speaking. The leave record asks for 4 and the speak event for 1, so a sender that passed the
// caller's value on would fail here.
TEST_F(RequestSenders, PreparedRecordsAndSpeakingGetTheSendersHeader) {
    signIn();
    PackUserToServerEvent leave(PackUserToServerEvent::TO_SERVER_LEAVE_ROOM);
    auto leaveRecord = std::make_shared<PackUserCmd_2>();
    leaveRecord->leaveUserId = 56;
    leaveRecord->leaveRoomId = 1;
    leaveRecord->forwardType = 4; // overwritten by the sender
    leave.params = leaveRecord;
    PackUserToServerEvent hands(PackUserToServerEvent::TO_SERVER_HANDS_UP);
    auto handsRecord = std::make_shared<PackUserCmd_15>();
    handsRecord->handsUpUserId = 56;
    handsRecord->isHandsup = true;
    hands.params = handsRecord;
    PackUserToServerSynAudioEvent speak(PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO);
    speak.userId = 56;
    speak.isOn = true;
    speak.forwardType = 1; // the sender always uses 3
    ctx.bus.dispatchEvent(leave);
    ctx.bus.dispatchEvent(hands);
    ctx.bus.dispatchEvent(speak);
    EXPECT_EQ(written(),
              (QStringList{
                  hex("00000019 08 01 0006 0002 00000038 00000001 0000018bcfe56800 01 00000038 00000001"),
                  hex("0000001a 08 01 0006 000f 00000038 00000001 0000018bcfe56800 02 00000001 00000038 01"),
                  hex("00000016 08 01 0006 0006 00000038 00000001 0000018bcfe56800 03 00000038 01")}));
}

// Four events are dispatched but two frames expected. Since requests and replies carry equal type
// strings, the event class alone keeps a reply from setting off a new request.
TEST_F(RequestSenders, RoomRequestsRunOnlyForTheRequestClass) {
    signIn();
    PackRoomToServerGetInitDataEvent init(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    init.roomId = 1;
    ctx.bus.dispatchEvent(init);
    ctx.bus.dispatchEvent(PackRoomToServerGetRoomListEvent(PackRoomToServerGetRoomListEvent::GET_ROOM_LIST));
    // The server's replies share the type strings and must not send anything.
    ctx.bus.dispatchEvent(PackRoomGetInitDataEvent(PackRoomGetInitDataEvent::GET_INIT_DATA, {}));
    ctx.bus.dispatchEvent(PackRoomGetRoomListEvent(PackRoomGetRoomListEvent::GET_ROOM_LIST, {}));
    EXPECT_EQ(written(),
              (QStringList{
                  hex("00000015 08 01 0002 0003 00000038 00000001 0000018bcfe56800 00 00000001"),
                  hex("00000019 08 01 0002 0004 00000038 00000001 0000018bcfe56800 00 00000000 00000000")}));
}

TEST_F(RequestSenders, TeacherRoomRequestsCarryTheirBodies) {
    signIn();
    PackRoomToServerCreateRoomsEvent create(PackRoomToServerCreateRoomsEvent::CREATE_ROOMS);
    // Three different values expose a swapped pair: the body is the mode as one byte, then the 5
    // members, then the 3 groups, although the event is filled with groups first.
    create.mode = 2;
    create.groups = 3;
    create.members = 5;
    ctx.bus.dispatchEvent(create);
    ctx.bus.dispatchEvent(PackRoomToServerDeleteRoomsThanMainroomEvent(
        PackRoomToServerDeleteRoomsThanMainroomEvent::DELETE_ROOMS_THAN_MAINROOM));
    // A plain base event is enough because this binding does not ask for a class, unlike the room
    // requests in the test above. This request and its two neighbours have no body, so their
    // length is the bare 17 bytes, 0x11.
    ctx.bus.dispatchEvent(fw::Event(PackRoomToServerEvent::TEMP_BACK_TO_MAIN_ROOM)); // any class runs it
    ctx.bus.dispatchEvent(PackRoomToServerEvent(PackRoomToServerEvent::BACK_TO_GROUP));
    EXPECT_EQ(written(),
              (QStringList{
                  hex("0000001a 08 01 0002 000c 00000038 00000001 0000018bcfe56800 00 02 00000005 00000003"),
                  hex("00000011 08 01 0002 000e 00000038 00000001 0000018bcfe56800 01"),
                  hex("00000011 08 01 0002 0013 00000038 00000001 0000018bcfe56800 01"),
                  hex("00000011 08 01 0002 0014 00000038 00000001 0000018bcfe56800 01")}));
}

// signIn is left out on purpose: the same two event classes produce frames in the tests above, so
// the missing participant is what keeps the list empty.
TEST_F(RequestSenders, NothingIsSentWithoutAnOwnParticipant) {
    PackUserToServerJoinRoomEvent join(PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    ctx.bus.dispatchEvent(join);
    ctx.bus.dispatchEvent(PackRoomToServerGetRoomListEvent(PackRoomToServerGetRoomListEvent::GET_ROOM_LIST));
    EXPECT_TRUE(socket->written.isEmpty());
}

} // namespace
