/*
 * Runs the heartbeat model on a manual clock and records the times at which it raises its BEAT
 * event. The period comes from the static ClientConfig::heartBeatTime when start() is called, so
 * each test sets it first. A listener in the fixture notes the clock time of each beat, and the
 * tests compare those times and the number of pending timers.
 */
#include "lib/model/HeartBeatModel.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/utils/ClientConfig.h"
#include "platform/ManualTimerService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;

namespace {
class HeartBeatModelClock : public testing::Test {
protected:
    void SetUp() override {
        // Other tests change this static value, so it is set anew for each one.
        ClientConfig::heartBeatTime = 5000;
        // The timer service is mapped before the model is requested, so that it is there when the
        // model is injected.
        injector.mapValue<platform::ITimerService>(clock);
        injector.mapSingletonOf<IHeatBeatModel, HeartBeatModel>();
        bus.addEventListener(PackSystemToServerHeartBeatEvent::BEAT, [this](const fw::Event& e) {
            // The time is taken first, so a beat is counted even if the type check below ends this
            // function early.
            beats.push_back(clock->getTimer());
            const auto* beat = dynamic_cast<const PackSystemToServerHeartBeatEvent*>(&e);
            ASSERT_NE(beat, nullptr);
            EXPECT_EQ(beat->forwardType, 0);
            EXPECT_EQ(beat->userId, 0);
            EXPECT_TRUE(beat->forwardList.isEmpty());
        });
        model = injector.getInstance<IHeatBeatModel>();
    }

    std::shared_ptr<platform::ManualTimerService> clock = std::make_shared<platform::ManualTimerService>();
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<IHeatBeatModel> model;
    std::vector<qint64> beats;
};
} // namespace

TEST_F(HeartBeatModelClock, FirstTickOneFullPeriodAfterStartAndStartIsIdempotent) {
    clock->advance(1234);
    model->start();
    model->start();
    clock->advance(4999);
    EXPECT_TRUE(beats.empty());
    clock->advance(1);
    model->start();
    clock->advance(10000);
    // The first start came at 1234, so the beats fall at 1234 + 5000 = 6234 and every 5000 after
    // that. The repeated starts, one of them right after the first beat, do not shift this rhythm.
    EXPECT_EQ(beats, (std::vector<qint64>{6234, 11234, 16234})) << "one timer, one request per period";
    EXPECT_EQ(clock->pendingCount(), 1);
}

TEST_F(HeartBeatModelClock, StopForgetsTheTimerSoTheNextStartTakesTheNewPeriod) {
    model->stop();
    EXPECT_EQ(clock->pendingCount(), 0) << "stop without start does nothing";
    model->start();
    clock->advance(5000);
    model->stop();
    EXPECT_EQ(clock->pendingCount(), 0);
    clock->advance(20000);
    EXPECT_EQ(beats.size(), 1u);

    ClientConfig::heartBeatTime = 2000;
    model->start();
    clock->advance(4000);
    // The second start happens at 5000 + 20000 = 25000, and with the new period of 2000 the beats
    // follow at 27000 and 29000.
    EXPECT_EQ(beats, (std::vector<qint64>{5000, 27000, 29000}));
}

TEST_F(HeartBeatModelClock, APeriodOfZeroOrBelowIsHeartbeatOff) {
    for (int period : {0, -5}) {
        // A new capture in each round makes sure that the message comes from this start and not
        // from the previous one.
        test::LogCapture log;
        ClientConfig::heartBeatTime = period;
        model->start();
        EXPECT_EQ(clock->pendingCount(), 0) << period;
        EXPECT_GE(log.indexOf("heartbeat off"), 0) << period;
    }
    clock->advance(100000);
    EXPECT_TRUE(beats.empty());
    ClientConfig::heartBeatTime = 5000;
    model->start();
    clock->advance(5000);
    EXPECT_EQ(beats.size(), 1u) << "a later start with a period works";
}

// The heartbeat codec writes seTime when it encodes a request and measures the answer against it.
TEST_F(HeartBeatModelClock, RoundTripIsMeasuredFromTheLatestRequest) {
    // NaN is not equal to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(model->seTime())) << "unset before the first request";
    // This listener takes the codec's part and stamps each request with the clock time. Requests
    // go out at 5000 and 10000, and the later stamp replaces the earlier, so 80 ms further on the
    // difference is 80.
    bus.addEventListener(PackSystemToServerHeartBeatEvent::BEAT,
                         [this](const fw::Event&) { model->setSeTime(double(clock->getTimer())); });
    model->start();
    clock->advance(10000);
    clock->advance(80);
    EXPECT_EQ(clock->getTimer() - model->seTime(), 80);
    model->onResponse();
    EXPECT_EQ(model->seTime(), 10000) << "onResponse changes nothing";
}

TEST(HeartBeatModelLifetime, DroppingTheModelCancelsItsTimer) {
    auto clock = std::make_shared<platform::ManualTimerService>();
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    injector.mapValue<platform::ITimerService>(clock);
    ClientConfig::heartBeatTime = 1000;
    {
        // The model is built by hand rather than as a mapped singleton, so this pointer is its
        // only owner and the end of the block destroys it. It must be injected and resolved before
        // start().
        auto model = std::make_shared<HeartBeatModel>();
        injector.injectInto(model.get());
        model->resolve();
        model->start();
        EXPECT_EQ(clock->pendingCount(), 1);
    }
    EXPECT_EQ(clock->pendingCount(), 0);
    // A timer that was still running would now call into the destroyed model.
    clock->advance(5000);
}

TEST(HeartBeatModelEvents, CopiesKeepTypeAndFields) {
    PackSystemToServerHeartBeatEvent beat(PackSystemToServerHeartBeatEvent::BEAT);
    beat.forwardType = 2;
    beat.userId = 7;
    beat.forwardList = {1, 2};
    auto copy = beat.clone();
    // The cast checks that the clone is of the derived type and was not cut down to its base.
    const auto* c = dynamic_cast<const PackSystemToServerHeartBeatEvent*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type(), "PackSystemToServerHeartBeatEvent.BEAT");
    EXPECT_EQ(c->forwardType, 2);
    EXPECT_EQ(c->userId, 7);
    EXPECT_EQ(c->forwardList, QList<int>({1, 2}));

    BaseSendEvent base("x");
    base.userId = 3;
    EXPECT_EQ(static_cast<BaseSendEvent&>(*base.clone()).userId, 3);
}
