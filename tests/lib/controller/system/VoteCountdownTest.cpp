/*
 * Drives votes and countdowns through the event bus and checks what comes out: the events meant
 * for the views and the bytes handed to the socket. Each test starts from a fresh context with the
 * four commands bound and user 56 signed in. A packed event is dispatched, its bound command
 * handles it, and the test reads the result from an event recorder, the socket's frames or the
 * system model. A vote start has to precede an answer, because it sets how many options count.
 */
#include "lib/controller/system/ReSystemCountDownCommand.h"
#include "lib/controller/system/ReSystemEndTheVoteCommand.h"
#include "lib/controller/system/ReSystemStartTheVoteCommand.h"
#include "lib/controller/system/SesystemSyncTheVoteCommand.h"
#include "lib/events/LibCountDownIngEvent.h"
#include "lib/events/LibEndTheVoteEvent.h"
#include "lib/events/LibTheVoteStartEvent.h"
#include "lib/events/packer/system/PackSystemCountDownEvent.h"
#include "lib/events/packer/system/PackSystemToServerTheVotetEvent.h"
#include "lib/events/packer/system/PackSystemVoteEndEvent.h"
#include "lib/events/packer/system/PackSystemVoteStartEvent.h"
#include "lib/service/parse/system/PackSystemOut_4.h"
#include "support/Hex.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::EventRecorder;
using test::fromHex;
using test::JoinRoadContext;

namespace {

// The own student 56 in room 3, the vote and countdown commands bound as the mobile table binds them.
class Votes : public testing::Test {
protected:
    void SetUp() override {
        auto& map = ctx.commands;
        // A binding joins a command, an event class and a type string, so the tests below must
        // dispatch exactly these classes with these types to reach the commands.
        map.mapEvent<ReSystemStartTheVoteCommand, PackSystemVoteStartEvent>(
            PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START);
        map.mapEvent<ReSystemEndTheVoteCommand, PackSystemVoteEndEvent>(
            PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END);
        map.mapEvent<ReSystemCountDownCommand, PackSystemCountDownEvent>(
            PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN);
        map.mapEvent<SesystemSyncTheVoteCommand, PackSystemToServerTheVotetEvent>(
            PackSystemToServerTheVotetEvent::STUDENT_VOTE);
        ctx.signIn(56, 1, 3);
    }
    void voteStarts(int options, int kind = 2) {
        ctx.bus.dispatchEvent(
            PackSystemVoteStartEvent(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START,
                                     PackSystemOut_4{kind, options, 60, QStringLiteral("2+2?")}));
    }
    void answer(int bits) {
        PackSystemToServerTheVotetEvent e(PackSystemToServerTheVotetEvent::STUDENT_VOTE);
        // One bit per option, lowest bit first: 5 is binary 101 and picks A and C.
        e.result = bits;
        ctx.bus.dispatchEvent(e);
    }

    JoinRoadContext ctx;
};

struct AnswerCase {
    const char* name;
    int offered; // options of the running vote, 0 for none seen
    int chosen;
    const char* frame; // hex, empty when nothing goes out
};

// The parameter interface is added on its own because Votes already derives from testing::Test;
// TestWithParam would bring that base in a second time.
class VoteAnswer : public Votes, public testing::WithParamInterface<AnswerCase> {};

// System command 5 of user 56 in room 3 at the pinned time: length 18, magic 8, protocol 1, then the
// base header, forward type 2 (the room, the sender included) and the answer byte.
TEST_P(VoteAnswer, GoesOutAsOneByteOfTheOfferedOptions) {
    const AnswerCase& c = GetParam();
    test::LogCapture log;
    // The start goes first because the answer is cut to the option count it leaves behind.
    if (c.offered > 0) voteStarts(c.offered);
    answer(c.chosen);
    const QByteArray expected = fromHex(c.frame);
    // An empty expected frame marks an answer that must stay unsent, and the return keeps the
    // single-frame checks below from running for it.
    if (expected.isEmpty()) {
        EXPECT_TRUE(ctx.socket->frames.isEmpty()) << c.name;
        return;
    }
    // ASSERT ends the test on a wrong count, so frames[0] is not read from an empty list.
    ASSERT_EQ(ctx.socket->frames.size(), 1) << c.name;
    EXPECT_EQ(ctx.socket->frames[0].toHex(), expected.toHex()) << c.name;
}

// Bits above the offered count are dropped. Three options keep 0b111, so 0b1101 becomes 5, the
// same byte as a plain A and C. Two options keep 0b11, so 0b100 becomes 0 and no frame goes out.
// Eight options keep 0xFF whole. The length 0x12 counts from the user id on: 17 bytes of base
// header plus the answer byte.
INSTANTIATE_TEST_SUITE_P(
    All, VoteAnswer,
    testing::Values(AnswerCase{"A and C of four", 4, 5,
                               "00000012 08 01 0007 0005 00000038 00000003 0000018bcfe56800 02 05"},
                    AnswerCase{"only B of four", 4, 2,
                               "00000012 08 01 0007 0005 00000038 00000003 0000018bcfe56800 02 02"},
                    AnswerCase{"A, C and an unoffered D of three keep A and C", 3, 0b1101,
                               "00000012 08 01 0007 0005 00000038 00000003 0000018bcfe56800 02 05"},
                    AnswerCase{"only an unoffered option sends nothing", 2, 0b100, ""},
                    AnswerCase{"all of the eight the byte holds", 8, 0xFF,
                               "00000012 08 01 0007 0005 00000038 00000003 0000018bcfe56800 02 ff"}));

TEST_F(Votes, AVoteStartReachesThePopUpWithAtMostTheOptionsItCanShow) {
    test::LogCapture log;
    EventRecorder heard(ctx.bus, {LibTheVoteStartEvent::RETURN_START_THEVOTE});
    voteStarts(4, 1);
    // Twelve options exceed MAX_OPTIONS, so the event must carry 8, and the cut must show in the
    // log too.
    voteStarts(12);
    ASSERT_EQ(heard.events.size(), 2u);
    const auto all = heard.all<LibTheVoteStartEvent>(LibTheVoteStartEvent::RETURN_START_THEVOTE);
    EXPECT_EQ(all[0]->voteType, 1);
    EXPECT_EQ(all[0]->size, 4);
    EXPECT_EQ(all[0]->second, 60);
    EXPECT_EQ(all[0]->description, QStringLiteral("2+2?"));
    EXPECT_EQ(all[1]->size, ReSystemStartTheVoteCommand::MAX_OPTIONS);
    EXPECT_GE(log.indexOf(QStringLiteral("12 options, the pop-up shows 8")), 0);
    // The second start has replaced the 4 of the first, and the model holds the capped count, not
    // the 12 that was sent.
    EXPECT_EQ(ctx.system()->voteOptions(), 8);
}

TEST_F(Votes, ResultsWithAnEmptyListAndWithVotersReachThePopUpAsTheyCame) {
    EventRecorder heard(ctx.bus, {LibEndTheVoteEvent::END_THEVOTE});
    PackSystemOut_6 none;
    // The size does not follow the voter list: 3 with no voters must arrive as 3, not as 0.
    none.size = 3;
    ctx.bus.dispatchEvent(PackSystemVoteEndEvent(PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END, none));
    PackSystemOut_6 two;
    two.size = 2;
    two.result2 = {{7, QStringLiteral("a"), 1}, {8, QStringLiteral("b"), 3}};
    ctx.bus.dispatchEvent(PackSystemVoteEndEvent(PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END, two));
    const auto all = heard.all<LibEndTheVoteEvent>(LibEndTheVoteEvent::END_THEVOTE);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0]->objs.isEmpty());
    EXPECT_EQ(all[0]->size, 3);
    // The test sets no status, so 0 is what a result carries without one.
    EXPECT_EQ(all[0]->status, 0);
    ASSERT_EQ(all[1]->objs.size(), 2);
    // Each voter travels as a variant map. A missing key would read as 0 or an empty string, so
    // the non-zero id and result also prove that the keys are spelled this way.
    const QVariantMap second = all[1]->objs[1].toMap();
    EXPECT_EQ(second.value(QStringLiteral("userId")).toInt(), 8);
    EXPECT_EQ(second.value(QStringLiteral("userName")).toString(), QStringLiteral("b"));
    EXPECT_EQ(second.value(QStringLiteral("result")).toInt(), 3);
}

// The four numbers stand in the order in which the test below fills PackSystemOut_3.
struct CountdownCase {
    const char* name;
    int second, maxSecond, visibelRange, status;
};

class Countdown : public Votes, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, EachStateReachesTheCountdownViewWithAllItsFields) {
    const CountdownCase& c = GetParam();
    EventRecorder heard(ctx.bus, {LibCountDownIngEvent::OPEN_COUNT_ING});
    ctx.bus.dispatchEvent(
        PackSystemCountDownEvent(PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN,
                                 PackSystemOut_3{c.second, c.maxSecond, c.visibelRange, c.status}));
    // A null pointer means no such event was heard, so it is ruled out before the fields are read.
    const auto* e = heard.last<LibCountDownIngEvent>(LibCountDownIngEvent::OPEN_COUNT_ING);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->second, c.second) << c.name;
    EXPECT_EQ(e->maxSecond, c.maxSecond) << c.name;
    EXPECT_EQ(e->visibelRange, c.visibelRange) << c.name;
    EXPECT_EQ(e->status, c.status) << c.name;
}

// "run out" has the same status 1 as "start" and differs only in its 0 seconds, so a zero must be
// passed on like any other value.
INSTANTIATE_TEST_SUITE_P(
    All, Countdown,
    testing::Values(CountdownCase{"start", 300, 300, 1, 1}, CountdownCase{"pause", 120, 300, 1, 2},
                    CountdownCase{"close", 50, 300, 0, 3}, CountdownCase{"restart", 300, 300, 1, 4},
                    CountdownCase{"continue", 119, 300, 1, 5}, CountdownCase{"run out", 0, 300, 1, 1}));

} // namespace
