#include "lib/controller/LibBootstrapClasses.h"
#include "lib/controller/chat/SeChatSendCommand.h"
#include "lib/controller/paint/SePaintClearDocCommand.h"
#include "lib/controller/paint/SePaintGetCmdsCommand.h"
#include "lib/controller/paint/SePaintGetObjsCommand.h"
#include "lib/controller/paint/SePaintLiveCommand.h"
#include "lib/controller/system/SeSystemGetVoiceSettingCommand.h"
#include "lib/controller/system/SeSystemSetVoiceSettingCommand.h"
#include "lib/controller/system/SeSystemSyncScreenShareCommand.h"
#include "lib/controller/system/SesystemSyncTheVoteCommand.h"
#include "lib/events/packer/chat/PackChatToServerEvent.h"
#include "lib/events/packer/paint/PackPaintToServerClearCmdEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetObjsEvent.h"
#include "lib/events/packer/paint/PackPaintToServerLiveEvent.h"
#include "lib/events/packer/system/PackSystemToServerEvent.h"
#include "lib/events/packer/system/PackSystemToServerGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemToServerSetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemToServerTheVotetEvent.h"
#include "lib/model/SystemModel.h"
#include "lib/model/UserModel.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/parse/system/PackSystemCmd_11.h"
#include "lib/service/socket/ISocketService.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;

namespace {

// Encodes through the real router and keeps what would be written.
class WrittenFrames final : public fw::Actor, public ISocketService {
public:
    void connect(const QString&, int) override {}
    void disConnect() override {}
    // Reports no connection, yet the frames still arrive in callRemote: the senders tested here
    // hand over their frame without waiting for one.
    bool connected() const override { return false; }
    // Stored as hex so that a mismatch prints as readable digits; frame() returns the same form.
    void callRemote(const QByteArray& frame) override { written.append(frame.toHex()); }
    // Uses the injected packer instead of a fake one, so the tests cover the real field order and
    // widths as well as the senders.
    QByteArray encode(const PackCmdInVO& packet) override { return inject<SCPacker>()->pack(packet); }
    int conect_times() const override { return 0; }
    void setConect_times(int) override {}
    int conect_max_times() const override { return 3; }
    void setConect_max_times(int) override {}
    void clear() override {}

    QList<QByteArray> written;
};

// The senders bound as the mobile command table binds them, the own participant 56 in room 3.
class SystemPaintChatSenders : public testing::Test {
protected:
    // The models and the socket have to be mapped before the first dispatch, because the senders
    // get them through the injector.
    void SetUp() override {
        LibBootstrapClasses::run(ctx.injector);
        ctx.injector.mapValue<ISocketService>(socket);
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        ctx.injector.mapSingletonOf<ISystemModel, SystemModel>();
        auto& map = ctx.commands;
        map.mapEvent<SeSystemSyncScreenShareCommand, PackSystemToServerEvent>(
            PackSystemToServerEvent::SYNC_SCREEN_SHARE_ON);
        map.mapEvent<SeSystemSetVoiceSettingCommand, PackSystemToServerSetVoiceSettingEvent>(
            PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
        map.mapEvent<SeSystemGetVoiceSettingCommand, PackSystemToServerGetVoiceSettingEvent>(
            PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING);
        map.mapEvent<SePaintLiveCommand, PackPaintToServerLiveEvent>(PackPaintToServerLiveEvent::PAINT_LIVE);
        map.mapEvent<SePaintGetCmdsCommand, PackPaintToServerGetCmdsEvent>(
            PackPaintToServerGetCmdsEvent::GET_CMDS);
        map.mapEvent<SePaintGetObjsCommand, PackPaintToServerGetObjsEvent>(
            PackPaintToServerGetObjsEvent::GET_OBJS);
        map.mapEvent<SePaintClearDocCommand, PackPaintToServerClearCmdEvent>(
            PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);
        map.mapEvent<SeChatSendCommand, PackChatToServerEvent>(PackChatToServerEvent::TO_SERVER_SEND_CHAT);
        // One command serves four vote requests and tells them apart by the event type, so each
        // type needs a binding of its own. CLICK_OPEN_VOTE is left out on purpose and used later
        // as the unbound case.
        for (const QString& type :
             {PackSystemToServerTheVotetEvent::START_THE_VOTE, PackSystemToServerTheVotetEvent::STUDENT_VOTE,
              PackSystemToServerTheVotetEvent::STOP_VOTE, PackSystemToServerTheVotetEvent::END_VOTE})
            map.mapEvent<SesystemSyncTheVoteCommand, PackSystemToServerTheVotetEvent>(type);
        // The header carries the send time, so a running clock would make the frames differ on
        // every run. This value is 0000018bcfe56800 in the header.
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    }
    // The time source is static and outlives the fixture; without this reset later tests in the
    // same process would go on with the pinned time.
    void TearDown() override { ParseUtils::setTimeSource({}); }

    // Kept out of SetUp because one test needs the state without an own participant.
    void signIn() {
        auto users = ctx.injector.getInstance<IUserModel>();
        auto self = users->createUser(1);
        auto record = std::make_shared<UserVO>();
        record->userId = 56;
        record->roomId = 3;
        self->setUservo(record);
        users->setUserself(self);
    }

    test::SessionContext ctx;
    std::shared_ptr<WrittenFrames> socket = std::make_shared<WrittenFrames>();
};

// Header of the own participant 56 in room 3 at the pinned time.
QByteArray frame(const char* lenMagicProtoModCmd, const char* forwardAndBody) {
    // The length in the first argument counts only what follows the command number: 4 bytes of
    // user id, 4 of room, 8 of time, then the forward byte and the body. A request with nothing
    // but the forward byte therefore has 16 + 1 = 17, written 00000011.
    return (fromHex(lenMagicProtoModCmd) + fromHex("00000038 00000003 0000018bcfe56800") +
            fromHex(forwardAndBody))
        .toHex();
}

// Three different events go out in a row, and the frames must appear in the order of dispatch.
TEST_F(SystemPaintChatSenders, VoiceSettingAndVoteAnswerAsTheServerExpectsThem) {
    signIn();
    test::LogCapture log;
    PackSystemToServerSetVoiceSettingEvent voice(PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
    voice.userId = 56;
    voice.audioSetting = std::make_shared<AudioSettingVO>();
    voice.audioSetting->volume = 80;
    voice.audioSetting->videoQuality = 70;
    voice.audioSetting->isEchoSuppression = true;
    voice.audioSetting->fluent = 0;
    voice.audioSetting->noiseLevel = -20;
    voice.audioSetting->quality = 6;
    ctx.bus.dispatchEvent(voice);
    PackSystemToServerTheVotetEvent vote(PackSystemToServerTheVotetEvent::STUDENT_VOTE);
    // Does not fit into one byte: the frame ends in 03, the low byte of 0x103.
    vote.result = 0x103;
    ctx.bus.dispatchEvent(vote);
    PackSystemToServerGetVoiceSettingEvent ask(PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING);
    ask.uId = 77;
    ctx.bus.dispatchEvent(ask);

    ASSERT_EQ(socket->written.size(), 3);
    // The volume 80 travels as a float, 42a00000, while the video quality 70 is an integer,
    // 00000046. The negative noise level -20 is written in two's complement as ffffffec. Length
    // 0x39 is 57: 16 bytes of header fields and 41 of forward byte and body.
    EXPECT_EQ(socket->written[0],
              frame("00000039 08 01 0007 000e", "00 00 42a00000 00000046 01 00000000 00000000"
                                                "ffffffec 00000006 0000 000a 66756c6c4475706c6578"));
    EXPECT_EQ(socket->written[1], frame("00000012 08 01 0007 0005", "02 03"));
    EXPECT_EQ(socket->written[2], frame("00000015 08 01 0007 000d", "00 0000004d"));
    EXPECT_GE(log.indexOf(QStringLiteral("lib + 学生投票结果 + send +\u3000SesystemSyncTheVoteCommand")), 0);
}

// Covers the teacher's side of a vote and the screen share, each with its own command number.
TEST_F(SystemPaintChatSenders, TheOtherVoteRequestsAndTheScreenShare) {
    signIn();
    PackSystemToServerTheVotetEvent start(PackSystemToServerTheVotetEvent::START_THE_VOTE);
    start.voteType = 1;
    start.size = 3;
    start.second = 60;
    start.description = QStringLiteral("q");
    ctx.bus.dispatchEvent(start);
    ctx.bus.dispatchEvent(PackSystemToServerTheVotetEvent(PackSystemToServerTheVotetEvent::STOP_VOTE));
    ctx.bus.dispatchEvent(PackSystemToServerTheVotetEvent(PackSystemToServerTheVotetEvent::END_VOTE));
    // Must add no frame, which is why four frames are expected after five dispatches.
    ctx.bus.dispatchEvent(
        PackSystemToServerTheVotetEvent(PackSystemToServerTheVotetEvent::CLICK_OPEN_VOTE)); // unbound
    auto share = std::make_shared<PackSystemCmd_11>();
    share->screenShareName = QStringLiteral("s");
    share->isOn = true;
    ctx.bus.dispatchEvent(PackSystemToServerEvent(PackSystemToServerEvent::SYNC_SCREEN_SHARE_ON, share));

    ASSERT_EQ(socket->written.size(), 4);
    // Type 1 and size 3 take one byte each, the 60 seconds take four (0000003c), and the text is
    // preceded by its length in two bytes: 0001, then 71 for "q".
    EXPECT_EQ(socket->written[0], frame("0000001a 08 01 0007 0004", "02 01 03 0000003c 0001 71"));
    EXPECT_EQ(socket->written[1], frame("00000011 08 01 0007 0012", "02"));
    EXPECT_EQ(socket->written[2], frame("00000011 08 01 0007 0006", "02"));
    EXPECT_EQ(socket->written[3], frame("0000001d 08 01 0007 000b", "03 0001 73 01 00000000 00000000"));
}

TEST_F(SystemPaintChatSenders, ChatGoesToTheRoomWithItsStamp) {
    signIn();
    auto chat = std::make_shared<ChatVO>();
    // A negative receiver id has to survive as a signed 32-bit value: -10086 is ffffd89a.
    chat->toUserId = -10086;
    chat->nickName = QStringLiteral("u");
    chat->content = QStringLiteral("hi");
    chat->contentType = 5;
    // Held as a double but sent as decimal text, so it must come out as 13 plain digits without
    // exponent or fraction. It differs from the pinned time to show that the chat's own stamp goes
    // into the body.
    chat->timeStamp = 1'441'708'200'000.0;
    ctx.bus.dispatchEvent(PackChatToServerEvent(PackChatToServerEvent::TO_SERVER_SEND_CHAT, chat));
    ASSERT_EQ(socket->written.size(), 1);
    // The 00000038 after the forward byte is sender 56. The test sets no sender on the chat, so it
    // comes from the own participant.
    EXPECT_EQ(socket->written[0],
              frame("00000033 08 01 0005 0001", "02 00000038 ffffd89a 0001 75 0002 6869 00000005"
                                                "000d 31343431373038323030303030"));
}

// Sends the four paint requests in turn. The first three carry just a file and a position; the
// fourth carries the drawn elements.
TEST_F(SystemPaintChatSenders, PaintRequests) {
    signIn();
    PackPaintToServerGetCmdsEvent history(PackPaintToServerGetCmdsEvent::GET_CMDS);
    // The whiteboard's id, 0098967f in the frame. The frame number is not set and goes out as
    // 0000.
    history.fileId = 9999999;
    history.pageId = 2;
    ctx.bus.dispatchEvent(history);
    PackPaintToServerGetObjsEvent objects(PackPaintToServerGetObjsEvent::GET_OBJS);
    objects.fileId = 12;
    ctx.bus.dispatchEvent(objects);
    PackPaintToServerClearCmdEvent clear(PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);
    clear.fileId = 12;
    clear.pageId = 1;
    clear.frame = 4;
    ctx.bus.dispatchEvent(clear);
    auto batch = std::make_shared<CommandVo>();
    batch->fileId = 12;
    batch->pageIndex = 1;
    batch->frame = 2;
    auto element = std::make_shared<PaintVO>();
    element->paintId = 7;
    element->creatorId = 5;
    element->style.alpha = 0.5; // sent as 50 percent
    // The empty entry stands first, so the sender has to skip it without stopping, and the element
    // count in the frame has to be 1 and not 2.
    batch->paints = {nullptr, element};
    ctx.bus.dispatchEvent(PackPaintToServerLiveEvent(PackPaintToServerLiveEvent::PAINT_LIVE, batch));

    ASSERT_EQ(socket->written.size(), 4);
    EXPECT_EQ(socket->written[0], frame("00000019 08 01 0003 0003", "00 0098967f 0002 0000"));
    EXPECT_EQ(socket->written[1], frame("00000017 08 01 0003 0002", "00 0000000c 0000"));
    // Page and frame take two bytes each, so page 1 and frame 4 are 0001 0004 after the four-byte
    // file id.
    EXPECT_EQ(socket->written[2], frame("00000019 08 01 0003 0004", "02 0000000c 0001 0004"));
    // one element without geometry (the empty entry is skipped), operation 1
    EXPECT_EQ(socket->written[3], frame("00000052 08 01 0003 0001",
                                        "03 0000000c 0001 0002 01 00000001"
                                        "00000005 00000007 00000000 00000000 00000000 01 01 00000032 00000000"
                                        "00 00 00000000 00000000 00000000 00000000 00000000"));
}

// The bindings from SetUp are in place, so the commands do run; with no signIn they must return
// quietly instead of using a missing participant or sending a frame without a user.
TEST_F(SystemPaintChatSenders, NothingIsSentWithoutAnOwnParticipant) {
    ctx.bus.dispatchEvent(PackSystemToServerTheVotetEvent(PackSystemToServerTheVotetEvent::STUDENT_VOTE));
    ctx.bus.dispatchEvent(PackPaintToServerGetCmdsEvent(PackPaintToServerGetCmdsEvent::GET_CMDS));
    EXPECT_TRUE(socket->written.isEmpty());
}

} // namespace
