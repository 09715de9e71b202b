/*
 * Drives raised hands through a UserModel on a hand-moved clock and checks the notices it sends on
 * the bus. Raising a hand starts a one-second clock for that room and user. Each tick sends
 * UPDATE_TIMES, and the 60th also lowers the hand. The fixture's recorder collects the notices in
 * order, so tests clear it before the stretch they want to measure.
 */
#include "lib/events/UserModelHandsUpEvent.h"
#include "lib/model/UserModel.h"

#include "support/LogCapture.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::LogCapture;
using vexa::test::SessionContext;

namespace {

class UserModelHandsUpTest : public testing::Test {
protected:
    // Users 1 and 2 are in room 1 and user 3 is in room 4. User 1 is the own user, which makes
    // room 1 the room whose count is announced.
    UserModelHandsUpTest() {
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        model = ctx.injector.getInstance<IUserModel>();
        self = add(1, 1);
        model->setUserself(self);
        add(2, 1);
        add(3, 4);
    }
    IUserPtr add(int userId, int roomId) {
        auto vo = std::make_shared<UserVO>();
        vo->userId = userId;
        vo->role = 1;
        vo->roomId = roomId;
        IUserPtr user = model->createUser(1);
        user->setUservo(vo);
        return model->addUser(user);
    }
    // The id must be registered, because the lookup result is used without a null check.
    UserVOPtr vo(int userId) { return model->getUser(userId)->uservo(); }

    SessionContext ctx;
    std::shared_ptr<IUserModel> model;
    IUserPtr self;
    // Declared after ctx because it needs ctx.bus when it is built, and members are initialised in
    // declaration order.
    EventRecorder heard{ctx.bus,
                        {UserModelHandsUpEvent::START_HANDS_UP, UserModelHandsUpEvent::STOP_HANDS_UP,
                         UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM,
                         UserModelHandsUpEvent::UPDATE_TIMES}};
};

} // namespace

TEST_F(UserModelHandsUpTest, AHandLeftAloneTicksSixtyTimesThenComesDown) {
    model->startHandsUp(1, 1);
    EXPECT_TRUE(vo(1)->isHandsUp);
    // The time is already 1 on raising, before any tick; 0 stands for a hand that is down.
    EXPECT_EQ(vo(1)->handsTime, 1);
    const auto* start = heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::START_HANDS_UP);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isSelf);
    EXPECT_EQ(start->roomId, 1);
    EXPECT_EQ(start->uservo, vo(1));
    EXPECT_EQ(heard.types(), (QStringList{UserModelHandsUpEvent::START_HANDS_UP,
                                          UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM}));
    heard.clear();

    // One millisecond short of the first tick. The 59,001 ms that follow bring the total to
    // exactly 60,000 ms, so 60 ticks are due.
    ctx.timers->advance(999);
    EXPECT_TRUE(heard.events.empty());
    ctx.timers->advance(59'001);
    const auto ticks = heard.all<UserModelHandsUpEvent>(UserModelHandsUpEvent::UPDATE_TIMES);
    ASSERT_EQ(ticks.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(ticks[i]->times, i + 1);
    EXPECT_TRUE(ticks[0]->isSelf);
    // The stop notice comes after the 60th tick, then the count for the own room.
    ASSERT_EQ(heard.events.size(), 62u);
    EXPECT_EQ(heard.events[60]->type(), UserModelHandsUpEvent::STOP_HANDS_UP);
    EXPECT_EQ(heard.events[61]->type(), UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM);
    EXPECT_TRUE(heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::STOP_HANDS_UP)->isSelf);
    EXPECT_FALSE(vo(1)->isHandsUp);
    EXPECT_EQ(vo(1)->handsTime, 0);
    EXPECT_EQ(ctx.timers->pendingCount(), 0);

    // With the clock gone, ten more seconds must bring neither a tick nor a second stop notice.
    heard.clear();
    ctx.timers->advance(10'000);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(UserModelHandsUpTest, ARaiseForTheSameKeyReplacesTheClock) {
    model->startHandsUp(1, 2);
    ctx.timers->advance(30'000);
    // Raising again at 30 s drops the old clock and sets the time back to 1, so one clock is
    // pending and not two.
    model->startHandsUp(1, 2);
    EXPECT_EQ(vo(2)->handsTime, 1);
    EXPECT_EQ(ctx.timers->pendingCount(), 1);
    heard.clear();

    ctx.timers->advance(59'000);
    const auto ticks = heard.all<UserModelHandsUpEvent>(UserModelHandsUpEvent::UPDATE_TIMES);
    ASSERT_EQ(ticks.size(), 59u);
    // The count restarted from the second raise: 59 seconds give a last value of 59, and the hand
    // is still up.
    EXPECT_EQ(ticks.back()->times, 59); // the first clock, at 89 s, would have ended by now
    EXPECT_TRUE(vo(2)->isHandsUp);
    // This is the 60th second since the second raise, which lowers the hand once.
    ctx.timers->advance(1'000);
    EXPECT_EQ(heard.count(UserModelHandsUpEvent::STOP_HANDS_UP), 1);

    // The same user in another room has a clock of its own.
    model->startHandsUp(1, 3);
    model->startHandsUp(4, 3);
    // Clocks are told apart by room and user together, so user 3 has one for room 1 and one for
    // room 4.
    EXPECT_EQ(ctx.timers->pendingCount(), 2);
}

// User 2 raises a hand at 0 s and user 1 at 10 s, so user 2 has to come first in both the notice's
// list and the later query.
TEST_F(UserModelHandsUpTest, OrderAndCountsFollowHowLongHandsHaveBeenUp) {
    model->startHandsUp(1, 2);
    ctx.timers->advance(10'000);
    model->startHandsUp(1, 1);
    const auto* start = heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::START_HANDS_UP);
    // Taken before the new hand's time is set: it sorts after the hands already up.
    ASSERT_EQ(start->handsupUsers.size(), 2);
    EXPECT_EQ(start->handsupUsers[0], vo(2));
    EXPECT_EQ(heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM)->handsupNum,
              2);
    ctx.timers->advance(3'000);
    const auto list = model->getHandsupUserVos(1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], vo(2));
    EXPECT_EQ(list[1], vo(1));

    // Another room's hands do not tell the own room's count.
    heard.clear();
    // User 3 acts in room 4 while the own room is 1. The stop notice still goes out, with isSelf
    // false, but no count follows.
    model->startHandsUp(4, 3);
    model->stopHandsUp(4, 3);
    EXPECT_EQ(heard.count(UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM), 0);
    EXPECT_FALSE(heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::STOP_HANDS_UP)->isSelf);
}

TEST_F(UserModelHandsUpTest, LoweringAHandThatIsNotUpStillAnnounces) {
    // Nothing was raised before this call. Stopping does not depend on a running clock, and the
    // count sent afterwards is 0.
    model->stopHandsUp(1, 2);
    EXPECT_EQ(heard.types(), (QStringList{UserModelHandsUpEvent::STOP_HANDS_UP,
                                          UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM}));
    EXPECT_EQ(heard.last<UserModelHandsUpEvent>(UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM)->handsupNum,
              0);
}

TEST_F(UserModelHandsUpTest, UnknownUsersOnlyLogAndARemovedUsersClockEndsSilently) {
    LogCapture log;
    model->startHandsUp(1, 99);
    model->stopHandsUp(1, 99);
    // An id with no registered user gives a log line for the raise and another for the stop, and
    // the bus stays quiet.
    EXPECT_TRUE(heard.events.empty());
    EXPECT_GE(log.indexOf(QStringLiteral("开始举手，没有这个用户 id=99")), 0);
    EXPECT_GE(log.indexOf(QStringLiteral("结束举手，没有这个用户 id=99")), 0);

    model->startHandsUp(1, 2);
    ctx.timers->advance(5'000);
    model->removeUser(2);
    // Cleared after the removal, so what is checked is the clock's next second and not the removal
    // itself.
    heard.clear();
    ctx.timers->advance(1'000);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
}

TEST_F(UserModelHandsUpTest, RemoveAllForgetsRunningClocks) {
    model->startHandsUp(1, 1);
    model->startHandsUp(1, 2);
    model->removeAll();
    heard.clear();
    // Twice the 60-second life of a hand, so a surviving clock would have both ticked and
    // announced a stop by now.
    ctx.timers->advance(120'000);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
}
