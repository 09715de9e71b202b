#include "framework/EventDispatcher.h"
#include "support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <QStringList>

using namespace vexa::fw;

TEST(EventDispatcher, NestedDispatchRunsToTheEndBeforeTheRaiserGoesOn) {
    EventDispatcher bus;
    QStringList trace;
    bus.addEventListener("outer", [&](const Event&) {
        trace << "outer-begin";
        bus.dispatchEvent(Event("inner"));
        trace << "outer-end";
    });
    bus.addEventListener("inner", [&](const Event&) { trace << "inner-1"; });
    bus.addEventListener("inner", [&](const Event&) { trace << "inner-2"; });
    bus.dispatchEvent(Event("outer"));
    EXPECT_EQ(trace, QStringList({"outer-begin", "inner-1", "inner-2", "outer-end"}));
}

TEST(EventDispatcher, PriorityFirstThenRegistrationOrder) {
    EventDispatcher bus;
    QStringList trace;
    bus.addEventListener("e", [&](const Event&) { trace << "a0"; });
    bus.addEventListener(
        "e", [&](const Event&) { trace << "b5"; }, 5);
    bus.addEventListener("e", [&](const Event&) { trace << "c0"; });
    bus.addEventListener(
        "e", [&](const Event&) { trace << "d5"; }, 5);
    bus.addEventListener(
        "e", [&](const Event&) { trace << "e-1"; }, -1);
    bus.dispatchEvent(Event("e"));
    EXPECT_EQ(trace, QStringList({"b5", "d5", "a0", "c0", "e-1"}));
}

TEST(EventDispatcher, ListenersChangedDuringADispatch) {
    EventDispatcher bus;
    QStringList trace;
    ListenerId second = 0;
    ListenerId self = 0;
    self = bus.addEventListener("e", [&](const Event&) {
        trace << "first";
        bus.removeEventListener(self); // removing itself mid-call is safe
        bus.removeEventListener(second);
        bus.addEventListener("e", [&](const Event&) { trace << "added"; });
    });
    second = bus.addEventListener("e", [&](const Event&) { trace << "second"; });
    bus.dispatchEvent(Event("e"));
    EXPECT_EQ(trace, QStringList({"first"}))
        << "removed ones are skipped, added ones wait for the next dispatch";
    bus.dispatchEvent(Event("e"));
    EXPECT_EQ(trace, QStringList({"first", "added"}));
    EXPECT_EQ(bus.listenerCount("e"), 1);
}

TEST(EventDispatcher, TypesAreMatchedExactly) {
    EventDispatcher bus;
    int heard = 0;
    bus.addEventListener("com.event.login.LoginEvent.loginWebComplete", [&](const Event&) { ++heard; });
    bus.dispatchEvent(Event("com.event.login.LoginEvent.loginWebcomplete"));
    bus.dispatchEvent(Event("com.event.login.LoginEvent.loginWebComplete "));
    EXPECT_EQ(heard, 0);
    bus.dispatchEvent(Event("com.event.login.LoginEvent.loginWebComplete"));
    EXPECT_EQ(heard, 1);
}

TEST(EventDispatcher, AListenerThatThrowsIsLoggedWithTheTypeAndTheOthersStillHear) {
    vexa::test::QtMessageCapture messages;
    EventDispatcher bus;
    QStringList trace;
    bus.addEventListener("inner", [&](const Event&) {
        trace << "inner-throws";
        throw std::logic_error("inner broke");
    });
    bus.addEventListener("inner", [&](const Event&) { trace << "inner-second"; });
    bus.addEventListener(
        "outer",
        [&](const Event&) {
            trace << "outer-first";
            bus.dispatchEvent(Event("inner"));
            trace << "outer-goes-on";
            throw 7; // not even an std::exception
        },
        1);
    bus.addEventListener("outer", [&](const Event&) { trace << "outer-second"; });
    bus.dispatchEvent(Event("outer"));
    EXPECT_EQ(trace,
              QStringList({"outer-first", "inner-throws", "inner-second", "outer-goes-on", "outer-second"}));
    EXPECT_EQ(messages.count("vexa.framework.fault: fault in listener of inner: inner broke"), 1);
    EXPECT_EQ(messages.count("listener of outer: unknown exception"), 1);
}

// A bus of a few types and the main bus of hundreds keep their lists apart in different ways; both
// must hear, count and remove by id alike, also for types added while a dispatch runs.
TEST(EventDispatcher, FewAndManyTypesHearCountAndRemoveAlike) {
    for (const int types : {1, 8, 9, 300}) {
        EventDispatcher bus;
        QStringList trace;
        std::vector<ListenerId> firsts;
        for (int t = 0; t < types; ++t) {
            const QString type = QStringLiteral("type.%1").arg(t);
            firsts.push_back(
                bus.addEventListener(type, [&trace, type](const Event&) { trace << type + "/a"; }));
            bus.addEventListener(type, [&trace, type](const Event&) { trace << type + "/b"; });
        }
        for (int t = 0; t < types; t += 2)
            bus.removeEventListener(firsts[size_t(t)]);
        bus.removeEventListener(firsts[0]);                   // twice: nothing more happens
        bus.removeEventListener(ListenerId(1) << 60 | 12345); // never given out
        for (int t = 0; t < types; ++t) {
            trace.clear();
            const QString type = QStringLiteral("type.%1").arg(t);
            bus.dispatchEvent(Event(type));
            const QStringList expected =
                t % 2 ? QStringList{type + "/a", type + "/b"} : QStringList{type + "/b"};
            ASSERT_EQ(trace, expected) << types << " types, type " << t;
            ASSERT_EQ(bus.listenerCount(type), int(expected.size())) << types << " types";
        }
        EXPECT_FALSE(bus.hasEventListener(QStringLiteral("type.%1").arg(types)));

        // A listener that adds a new type while it is heard: the new type hears its next dispatch.
        trace.clear();
        bus.addEventListener(QStringLiteral("grow"), [&](const Event&) {
            for (int t = 0; t < 20; ++t)
                bus.addEventListener(QStringLiteral("late.%1").arg(t),
                                     [&trace](const Event& e) { trace << e.type(); });
            trace << QStringLiteral("grow");
        });
        bus.dispatchEvent(Event(QStringLiteral("grow")));
        bus.dispatchEvent(Event(QStringLiteral("late.19")));
        bus.dispatchEvent(Event(QStringLiteral("type.0")));
        EXPECT_EQ(trace, QStringList({"grow", "late.19", "type.0/b"})) << types << " types";
    }
}

TEST(EventDispatcherDeathTest, AUseFromAnotherThreadStopsADebugBuild) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the thread check is compiled into debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EventDispatcher bus;
    EXPECT_DEATH(
        {
            std::thread other([&] { bus.dispatchEvent(Event("e")); });
            other.join();
        },
        "bus used off the thread that made it");
#endif
}
