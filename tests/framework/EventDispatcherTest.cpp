/*
 * Pins down how the event bus delivers: listeners are found by exact type and run by priority,
 * then by registration, and a dispatch raised inside a listener finishes before that listener
 * continues. Other tests change the listeners during a dispatch, throw from them, or register them
 * through listen(), which lets only events of the given class or its subclasses through. The event
 * structs give a parent, a child and an unrelated class to check typed listeners and clones
 * against. Where order matters, the listeners append to a trace local to the test.
 */
#include "framework/EventDispatcher.h"
#include "support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <QStringList>

using namespace vexa::fw;

namespace {

// An event class names itself to EventOf, which is what lets clone() copy the whole object. A
// class that extends another event passes that parent as the second argument, as TeacherSeatEvent
// does.
struct SeatEvent : EventOf<SeatEvent> {
    SeatEvent(QString type, int seat)
        : EventOf(std::move(type))
        , seat(seat) {}
    int seat;
};
// Extends SeatEvent with a field of its own.
struct TeacherSeatEvent : EventOf<TeacherSeatEvent, SeatEvent> {
    TeacherSeatEvent(QString type, int seat, QString name)
        : EventOf(std::move(type), seat)
        , name(std::move(name)) {}
    QString name;
};
struct NoteEvent : EventOf<NoteEvent> {
    using EventOf::EventOf;
    QString text;
};
// Derived without EventOf: its copy would lose `row`.
struct HandMadeEvent : SeatEvent {
    using SeatEvent::SeatEvent;
    int row = 3;
};

} // namespace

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
    // Listeners added without a priority rank between 5 and -1. The two at 5 keep their own order,
    // b5 before d5, although a0 was registered before both.
    EXPECT_EQ(trace, QStringList({"b5", "d5", "a0", "c0", "e-1"}));
}

TEST(EventDispatcher, ListenersChangedDuringADispatch) {
    EventDispatcher bus;
    QStringList trace;
    // Both ids are declared ahead of the listeners because the first listener captures them by
    // reference. It reads them only when it is called, by which time both have been assigned.
    ListenerId second = 0;
    ListenerId self = 0;
    self = bus.addEventListener("e", [&](const Event&) {
        trace << "first";
        bus.removeEventListener(self); // removing itself mid-call is safe
        // The second listener is still waiting its turn in this same dispatch, so removing it here
        // must also keep it from being heard in the current round.
        bus.removeEventListener(second);
        bus.addEventListener("e", [&](const Event&) { trace << "added"; });
    });
    second = bus.addEventListener("e", [&](const Event&) { trace << "second"; });
    bus.dispatchEvent(Event("e"));
    EXPECT_EQ(trace, QStringList({"first"}))
        << "removed ones are skipped, added ones wait for the next dispatch";
    bus.dispatchEvent(Event("e"));
    // The first listener ran once and so added one listener, which is the only one left to hear
    // the second dispatch.
    EXPECT_EQ(trace, QStringList({"first", "added"}));
    EXPECT_EQ(bus.listenerCount("e"), 1);
}

TEST(EventDispatcher, TypesAreMatchedExactly) {
    EventDispatcher bus;
    int heard = 0;
    bus.addEventListener("com.event.login.LoginEvent.loginWebComplete", [&](const Event&) { ++heard; });
    // The two near misses differ from the registered type by the case of one letter and by a
    // trailing space.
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
            // Reached although a listener of "inner" threw: that fault ends inside the nested
            // dispatch and does not travel up into this listener.
            trace << "outer-goes-on";
            throw 7; // not even an std::exception
        },
        1);
    bus.addEventListener("outer", [&](const Event&) { trace << "outer-second"; });
    bus.dispatchEvent(Event("outer"));
    EXPECT_EQ(trace,
              QStringList({"outer-first", "inner-throws", "inner-second", "outer-goes-on", "outer-second"}));
    EXPECT_EQ(messages.count("vexa.framework.fault: fault in listener of inner: inner broke"), 1);
    // A thrown int carries no what() text, so the log line has a fixed wording in its place.
    EXPECT_EQ(messages.count("listener of outer: unknown exception"), 1);
}

TEST(EventDispatcher, TypedListenersHearTheirClassAndSubclassesAndLogAnyOtherClass) {
    vexa::test::QtMessageCapture messages;
    EventDispatcher bus;
    QStringList trace;
    bus.listen<SeatEvent>("seat", [&](const SeatEvent& e) { trace << QString("seat:%1").arg(e.seat); });
    bus.listen<TeacherSeatEvent>(
        "seat", [&](const TeacherSeatEvent& e) { trace << "teacher:" + e.name; }, 5);
    bus.listen<Event>("seat", [&](const Event& e) { trace << "any:" + e.type(); });

    bus.dispatchEvent(TeacherSeatEvent("seat", 2, "Wu"));
    EXPECT_EQ(trace, QStringList({"teacher:Wu", "seat:2", "any:seat"})) << "priority and order as untyped";
    EXPECT_TRUE(messages.lines.isEmpty());

    trace.clear();
    bus.dispatchEvent(SeatEvent("seat", 4));
    EXPECT_EQ(trace, QStringList({"seat:4", "any:seat"})) << "the teacher listener is not called";
    EXPECT_EQ(messages.count("vexa.framework.fault: fault in listener of seat: event of class "
                             "(anonymous namespace)::SeatEvent where (anonymous namespace)::TeacherSeatEvent "
                             "was expected"),
              1)
        << messages.lines.join('\n').toStdString();

    trace.clear();
    bus.dispatchEvent(NoteEvent("seat"));
    EXPECT_EQ(trace, QStringList({"any:seat"}));
    // A NoteEvent is neither a SeatEvent nor a TeacherSeatEvent, so each of those two listeners
    // logs one fault, while the one for plain Event accepts it.
    EXPECT_EQ(messages.count("event of class (anonymous namespace)::NoteEvent where"), 2);
}

TEST(EventDispatcher, ATypedListenerRemovesLikeAnyOther) {
    EventDispatcher bus;
    int heard = 0;
    ListenerId id = 0;
    // The id is captured by reference and filled in when listen() returns, so the listener can
    // remove itself once an event arrives. The second dispatch then finds nobody.
    id = bus.listen<SeatEvent>("seat", [&](const SeatEvent&) {
        ++heard;
        bus.removeEventListener(id);
    });
    bus.dispatchEvent(SeatEvent("seat", 1));
    bus.dispatchEvent(SeatEvent("seat", 1));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(bus.hasEventListener("seat"));
}

TEST(EventCopies, ACloneIsTheWholeEventEvenThroughItsBase) {
    TeacherSeatEvent original("seat", 7, "Wu");
    // Cloning through the parent type is the hard case: an ordinary copy made from this reference
    // would be a bare SeatEvent without the name.
    const SeatEvent& asBase = original;
    std::unique_ptr<Event> copy = asBase.clone();
    const auto* teacher = dynamic_cast<const TeacherSeatEvent*>(copy.get());
    ASSERT_NE(teacher, nullptr);
    EXPECT_NE(teacher, &original);
    EXPECT_EQ(teacher->type(), "seat");
    EXPECT_EQ(teacher->seat, 7);
    EXPECT_EQ(teacher->name, "Wu");

    EXPECT_EQ(Event("plain").clone()->type(), "plain");
    // A class that skipped EventOf is refused instead of being copied as its parent.
    HandMadeEvent handMade("seat", 1);
    EXPECT_THROW(handMade.clone(), std::logic_error);
    struct PlainChild : Event {
        using Event::Event;
    };
    // The refusal goes by class and not by content: this child adds no field that a copy could
    // lose, and it is refused all the same.
    EXPECT_THROW(PlainChild("p").clone(), std::logic_error);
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
            // Only the id of each type's first listener is kept, so the removals below take away
            // "/a" and leave "/b".
            firsts.push_back(
                bus.addEventListener(type, [&trace, type](const Event&) { trace << type + "/a"; }));
            bus.addEventListener(type, [&trace, type](const Event&) { trace << type + "/b"; });
        }
        // Even-numbered types lose their first listener. With 9 types these are 0, 2, 4, 6 and 8,
        // which answer with "/b" alone, while 1, 3, 5 and 7 still answer with "/a" and then "/b".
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
        // Types are numbered from 0, so the one numbered with the count itself was never
        // registered.
        EXPECT_FALSE(bus.hasEventListener(QStringLiteral("type.%1").arg(types)));

        // A listener that adds a new type while it is heard: the new type hears its next dispatch.
        trace.clear();
        bus.addEventListener(QStringLiteral("grow"), [&](const Event&) {
            // Twenty types are added while the dispatch of "grow" is still running, so the bus has
            // to take in new lists in the middle of a delivery.
            for (int t = 0; t < 20; ++t)
                bus.addEventListener(QStringLiteral("late.%1").arg(t),
                                     [&trace](const Event& e) { trace << e.type(); });
            trace << QStringLiteral("grow");
        });
        // Dispatched only once, since a second round would register the twenty late listeners
        // again and "late.19" would be heard twice.
        bus.dispatchEvent(Event(QStringLiteral("grow")));
        bus.dispatchEvent(Event(QStringLiteral("late.19")));
        // A type registered before the growth must still be found after it. Its "/a" listener was
        // removed above, so only "/b" answers.
        bus.dispatchEvent(Event(QStringLiteral("type.0")));
        EXPECT_EQ(trace, QStringList({"grow", "late.19", "type.0/b"})) << types << " types";
    }
}

TEST(EventDispatcherDeathTest, AUseFromAnotherThreadStopsADebugBuild) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the thread check is compiled into debug builds only";
#else
    // In this style the death test runs the test program afresh for the dying statement and does
    // not merely fork, which suits a statement that starts a thread.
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
