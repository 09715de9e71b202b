/*
 * Checks the heartbeat exchange: encoding a request stamps a shared model with the current time,
 * and a later answer raises an event with the time elapsed since that stamp. Two clocks are
 * involved, the fixed wall clock written into the frame header and the harness timers, which the
 * tests advance by hand to measure the delay. Further tests cover which frames are routed to this
 * codec and that its event can be copied.
 */
#include "lib/service/parse/heart/HeartPacker.h"
#include "lib/events/packer/heart/PackHeartBeatEvent.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/ProtocolHarness.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::ClassroomFrameWriter;
using test::fromHex;

namespace {

PackCmdInVO heartbeatRequest() {
    PackCmdInVO r;
    r.appModule = 20;
    r.commandType = 0;
    r.forwardType = 0;
    r.userId = 1000;
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 4;
    return r;
}

// The time source is shared beyond the fixture, so the destructor clears it; otherwise the frozen
// time would leak into later tests. The harness is a member, so it is built before the constructor
// body and destroyed after the destructor body.
class HeartPackerTest : public testing::Test {
protected:
    HeartPackerTest() {
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    }
    ~HeartPackerTest() override { ParseUtils::setTimeSource({}); }
    double seTime() { return h.injector.getInstance<IHeatBeatModel>()->seTime(); }

    test::ProtocolHarness h{{PackHeartBeatEvent::HEART, PackErrorMessageEvent::PACK_ERROR_MESSAGE}};
};

TEST_F(HeartPackerTest, TheRequestIsThe31ByteFrameAndStampsTheModel) {
    h.timers->advance(120'000);
    const QByteArray frame = h.injector.getInstance<ISocketService>()->encode(heartbeatRequest());
    // 0x15 is 21: 17 header bytes and a 4-byte body holding 1. With the 10 bytes in front that
    // makes 31.
    EXPECT_EQ(
        test::toHex(frame),
        test::toHex(fromHex("00000015 08 04 0014 0000 000003e8 00000001 0000018bcfe56800 00 00000001")));
    EXPECT_EQ(seTime(), 120'000.0) << "taken at encoding, on the monotonic clock";
}

// The second request goes out at 120,000 and the answer comes at 120,080, so the result is 80 and
// not 20,080. An answer with no earlier request reports 1000.
TEST_F(HeartPackerTest, AnswerTimeIsMeasuredFromTheLatestRequestOr1000BeforeAny) {
    h.receive(ClassroomFrameWriter::heartAnswer());
    h.timers->advance(100'000);
    h.router()->pack(heartbeatRequest());
    h.timers->advance(20'000);
    h.router()->pack(heartbeatRequest()); // a second request before the answer
    h.timers->advance(80);
    h.receive(ClassroomFrameWriter::heartAnswer());
    ASSERT_EQ(h.events.size(), 2u);
    EXPECT_EQ(h.event<PackHeartBeatEvent>(0).time, 1000.0);
    EXPECT_EQ(h.event<PackHeartBeatEvent>(1).time, 80.0);
}

// Routing depends on module or frame type: type 3 is a heartbeat even under module 2. A negative
// code, which other modules report as an error, still counts as an answer here.
TEST_F(HeartPackerTest, EveryHeartbeatShapeReachesTheHeartbeatCodecAndNeverRaisesAnError) {
    const QByteArray frames[] = {
        ClassroomFrameWriter::response(9, 0, -100006, {}),         // module 9, negative code
        ClassroomFrameWriter::frame(3, 2, 5, fromHex("00000001")), // type 3 of the room module
        ClassroomFrameWriter::command(20, 0, 1, 1, {}),            // module 20, command header
        ClassroomFrameWriter::frame(3, 0, 0, {}),                  // module 0, type 3
    };
    for (const auto& f : frames)
        h.receive(f);
    EXPECT_EQ(h.types(), QStringList(4, PackHeartBeatEvent::HEART));
}

TEST_F(HeartPackerTest, AFreshCodecServesEachFrame) {
    auto router = h.router();
    // Both codecs live until the comparison ends, so different addresses do prove two objects.
    EXPECT_NE(router->getPacker(20), router->getPacker(20));
    EXPECT_NE(dynamic_cast<HeartPacker*>(router->getPacker(9).get()), nullptr);
    EXPECT_EQ(router->getPacker(12), nullptr);
}

TEST(HeartPackerEvent, ACopyKeepsTypeAndTime) {
    PackHeartBeatEvent e(PackHeartBeatEvent::HEART, 80);
    auto copy = e.clone();
    EXPECT_EQ(copy->type(), QStringLiteral("com.talvor.events.packer.beat.PackHeartBeatEvent.heart"));
    // The cast to a reference throws if clone() returned a base event, so a copy that lost its
    // class fails here.
    EXPECT_EQ(dynamic_cast<PackHeartBeatEvent&>(*copy).time, 80.0);
}

} // namespace
