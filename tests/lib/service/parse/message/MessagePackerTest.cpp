/*
 * Checks the message commands in both directions: records are sent and their frames compared byte
 * for byte, and hand-built frames are received and the events they raise inspected. The decode
 * test joins four frames in one buffer, so a frame that yields no event must still leave the next
 * one readable.
 */
#include "lib/events/packer/message/PackMessageNotifyEvent.h"
#include "lib/service/parse/message/PackMessageCmdIn_1.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

const QStringList kMessageEvents = {PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY,
                                    PackErrorMessageEvent::PACK_ERROR_MESSAGE};

TEST(MessagePackerEncode, CommandOneCarriesItsType) {
    test::PacketRecorder wire;
    PackMessageCmdIn_1 notice;
    notice.appModule = 8;
    notice.commandType = 1;
    notice.userId = 56;
    notice.roomId = 1;
    notice.magic = 8;
    notice.protocolType = 1;
    notice.type = 3;
    // The leading length counts what follows the ten-byte prefix: 17 header bytes plus the 4-byte
    // type make 21, or 0x15.
    EXPECT_EQ(wire.send(notice).toHex(),
              fromHex("00000015 08 01 0008 0001 00000038 00000001 0000018bcfe56800 00 00000003").toHex());
    // Command 2 has no body, so the type still set on the record is left out and the length drops
    // to 17.
    notice.commandType = 2;
    EXPECT_EQ(wire.send(notice).toHex(),
              fromHex("00000011 08 01 0008 0002 00000038 00000001 0000018bcfe56800 00").toHex());
}

TEST(MessagePackerDecode, NoticeTakesTheFrameSendTime) {
    test::PacketRecorder wire(kMessageEvents);
    WireBytes one = test::commandHeader(0, 1, 1'441'708'200'000ULL);
    one.i32(4).utf(QStringLiteral("下课"));
    WireBytes two = test::commandHeader(0, 1);
    two.i32(4).utf(QStringLiteral("x"));
    WireBytes cut = test::commandHeader(0, 1);
    // The text announces 5 bytes but holds 1, so this frame must raise nothing.
    cut.i32(4).hex("0005 61");
    WireBytes error = test::responseHeader(-1);
    wire.receive(one.frame(1, 8, 1) + two.frame(1, 8, 2) + cut.frame(1, 8, 1) + error.frame(2, 8, 1));

    ASSERT_EQ(wire.types(), (QStringList{PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY,
                                         PackErrorMessageEvent::PACK_ERROR_MESSAGE}));
    const PackMessageNotifyVO& n = wire.event<PackMessageNotifyEvent>(0).obj;
    EXPECT_EQ(n.type, 4);
    EXPECT_EQ(n.msg, QStringLiteral("下课"));
    EXPECT_EQ(n.timestamp, 1'441'708'200'000.0);
}

} // namespace
