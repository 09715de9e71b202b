/*
 * Exercises the binding of event types to commands: a dispatched event makes the map run the
 * commands bound to its type whose class filter accepts the event. Most commands append to one
 * shared string list, from which a test reads the exact order of commands, plain listeners and
 * nested dispatches. The fixture clears that list before each test and builds a fresh bus,
 * injector and map. The later tests cover commands that outlive their execute(), commands run
 * without an event, and commands that throw.
 */
#include "framework/CommandMap.h"
#include "support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

using namespace vexa::fw;

namespace {

QStringList trace;

class BaseEvent : public EventOf<BaseEvent> {
public:
    using EventOf::EventOf;
    int value = 0;
};
class DerivedEvent : public EventOf<DerivedEvent, BaseEvent> {
public:
    using EventOf::EventOf;
};
class OtherEvent : public EventOf<OtherEvent> {
public:
    using EventOf::EventOf;
};

struct BaseCommand : Command {
    void execute() override { trace << QString("base:%1").arg(event<BaseEvent>().value); }
};
struct OtherCommand : Command {
    void execute() override { trace << "other"; }
};
struct AnyCommand : Command {
    void execute() override { trace << "any:" + rawEvent()->type(); }
};
struct ReplacementCommand : Command {
    void execute() override { trace << "replacement"; }
};
struct RaisingCommand : Command {
    void execute() override {
        trace << "raise-begin";
        dispatch(Event("inner"));
        trace << "raise-end";
    }
};
struct DetainedCommand : Command {
    // Set in execute() and cleared by the destructor, so a test can see from outside whether the
    // command still exists. This works for one instance at a time, since the destructor of any
    // instance clears it.
    static inline DetainedCommand* live = nullptr;
    ~DetainedCommand() override { live = nullptr; }
    void execute() override {
        detain();
        live = this;
    }
    int valueSeen() const { return event<BaseEvent>().value; }
    void finish() { release(); }
};

struct CommandMapTest : testing::Test {
    // The order of these three members matters: the injector is given the bus, and the map is
    // given both, so each must exist before the next is built and outlive it on destruction.
    EventDispatcher bus;
    Injector injector{&bus};
    CommandMap map{bus, injector};
    void SetUp() override { trace.clear(); }
};

} // namespace

TEST_F(CommandMapTest, BoundCommandsRunBeforeLaterListenersInBindingOrder) {
    map.mapEvent<BaseCommand, BaseEvent>("e");
    map.mapEvent<AnyCommand>("e");
    bus.addEventListener("e", [](const Event&) { trace << "mediator"; });
    BaseEvent e("e");
    e.value = 7;
    bus.dispatchEvent(e);
    EXPECT_EQ(trace, QStringList({"base:7", "any:e", "mediator"}));
}

TEST_F(CommandMapTest, ClassFilterMatchesSubclassesAndNoClassMatchesAny) {
    map.mapEvent<BaseCommand, BaseEvent>("e");
    map.mapEvent<AnyCommand>("e");
    bus.dispatchEvent(DerivedEvent("e"));
    bus.dispatchEvent(OtherEvent("e"));
    bus.dispatchEvent(Event("e"));
    // Only the DerivedEvent passes the BaseEvent filter, with its value left at 0, so base:0
    // appears once, while the unfiltered command runs for all three events.
    EXPECT_EQ(trace, QStringList({"base:0", "any:e", "any:e", "any:e"}));
}

TEST_F(CommandMapTest, TwoClassesSharingATypeReachOnlyTheirOwnCommands) {
    map.mapEvent<BaseCommand, BaseEvent>("shared");
    map.mapEvent<OtherCommand, OtherEvent>("shared");
    bus.dispatchEvent(OtherEvent("shared"));
    EXPECT_EQ(trace, QStringList({"other"}));
    trace.clear();
    bus.dispatchEvent(BaseEvent("shared"));
    EXPECT_EQ(trace, QStringList({"base:0"}));
}

TEST_F(CommandMapTest, UnmapThenMapReplacesABinding) {
    map.mapEvent<BaseCommand, BaseEvent>("e");
    map.mapEvent<AnyCommand>("e");
    map.unmapEvent<BaseCommand, BaseEvent>("e");
    map.mapEvent<ReplacementCommand, BaseEvent>("e");
    bus.dispatchEvent(BaseEvent("e"));
    // The replacement runs after AnyCommand: a new binding joins the end of the order and does not
    // take the place of the one removed.
    EXPECT_EQ(trace, QStringList({"any:e", "replacement"}));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FALSE((map.hasEventCommand<BaseCommand, BaseEvent>("e")));
    EXPECT_EQ(map.bindingCount(), 2);
}

TEST_F(CommandMapTest, AnEventRaisedByACommandIsHandledBeforeTheCommandGoesOn) {
    map.mapEvent<RaisingCommand>("outer");
    map.mapEvent<AnyCommand>("inner");
    bus.addEventListener("inner", [](const Event&) { trace << "inner-listener"; });
    bus.dispatchEvent(Event("outer"));
    EXPECT_EQ(trace, QStringList({"raise-begin", "any:inner", "inner-listener", "raise-end"}));
}

TEST_F(CommandMapTest, ADetainedCommandLivesUntilItReleasesAndKeepsItsEvent) {
    map.mapEvent<DetainedCommand, BaseEvent>("e");
    {
        BaseEvent e("e");
        e.value = 42;
        bus.dispatchEvent(e);
    } // the dispatched event is gone; the command holds its own copy
    ASSERT_NE(DetainedCommand::live, nullptr);
    EXPECT_EQ(map.detainedCount(), 1);
    EXPECT_EQ(DetainedCommand::live->valueSeen(), 42);
    DetainedCommand::live->finish();
    EXPECT_EQ(map.detainedCount(), 0);
    QCoreApplication::processEvents(); // destroyed on the next turn of the loop, not inside finish()
    EXPECT_EQ(DetainedCommand::live, nullptr);
}

TEST_F(CommandMapTest, CommandsRunDirectlyAndAreObserved) {
    std::vector<std::type_index> seen;
    map.setObserver([&](std::type_index t) { seen.push_back(t); });
    map.execute<OtherCommand>();
    map.execute<RaisingCommand>();
    // RaisingCommand dispatches "inner", but nothing is bound to that type here, so the observer
    // sees two commands and not a third.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::type_index(typeid(OtherCommand)));
    EXPECT_EQ(seen[1], std::type_index(typeid(RaisingCommand)));
}

namespace {
struct ThrowingCommand : Command {
    void execute() override {
        trace << "throw";
        throw std::runtime_error("command broke");
    }
};
// Runs a throwing command inside its own execute(): the throw unwinds both.
struct OuterCommand : Command {
    void execute() override {
        trace << "outer";
        commandMap().execute<ThrowingCommand>();
        // Not reached: the inner command's exception leaves this execute() as well, so "outer-end"
        // is missing from the expected trace.
        trace << "outer-end";
    }
};
} // namespace

TEST_F(CommandMapTest, ACommandThatThrowsLeavesNoRunningEntryAndLaterCommandsDetainAsUsual) {
    vexa::test::QtMessageCapture messages;
    map.mapEvent<OuterCommand>("outer");
    map.mapEvent<AnyCommand>("outer");
    map.mapEvent<DetainedCommand, BaseEvent>("later");
    bus.dispatchEvent(Event("outer"));
    EXPECT_EQ(trace, QStringList({"outer", "throw", "any:outer"})) << "the next binding still ran";
    EXPECT_EQ(map.runningCount(), 0) << "no pointer to a destroyed stack entry is kept";
    // The exception passes through two commands but is logged once, under the type of the event
    // that was dispatched.
    EXPECT_EQ(messages.count("listener of outer: command broke"), 1);

    BaseEvent later("later");
    later.value = 5;
    bus.dispatchEvent(later);
    ASSERT_NE(DetainedCommand::live, nullptr);
    EXPECT_EQ(map.detainedCount(), 1);
    EXPECT_EQ(DetainedCommand::live->valueSeen(), 5);
    DetainedCommand::live->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(DetainedCommand::live, nullptr);
}

TEST_F(CommandMapTest, ACommandReadingAnotherEventClassIsLoggedWithTheTypeAndBothClasses) {
    vexa::test::QtMessageCapture messages;
    // Bound by type alone, so an OtherEvent reaches a command that reads a BaseEvent.
    map.mapEvent<BaseCommand>("e");
    bus.dispatchEvent(OtherEvent("e"));
    // Reading the event fails while the text is still being built, before anything is appended, so
    // the trace stays empty.
    EXPECT_TRUE(trace.isEmpty());
    EXPECT_EQ(messages.count("fault in listener of e: event of class (anonymous namespace)::OtherEvent where "
                             "(anonymous namespace)::BaseEvent was expected"),
              1)
        << messages.lines.join('\n').toStdString();
    EXPECT_EQ(map.runningCount(), 0);
}
