/*
 * Tests how the injector creates and links objects: a type is bound to a singleton, a value or a
 * factory, and getInstance() hands out the bound object. Actors either look a collaborator up with
 * inject() when they use it or fetch it once in resolve(), and a pair that need each other is
 * tested in both styles. Static counters record constructions, resolves and runs; they outlast a
 * test, so a test that reads one resets it first. A missing collaborator shows up as
 * MissingBinding, and a resolve that failed is tried again on the next request.
 */
#include "framework/Injector.h"
#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"

#include <gtest/gtest.h>

using namespace vexa::fw;

namespace {

struct IPing {
    virtual ~IPing() = default;
    virtual int ping() = 0;
};
struct IPong {
    virtual ~IPong() = default;
    virtual int pong() = 0;
};
// Two models that need each other: each resolves the other on first use, not on construction.
struct Ping : Actor, IPing {
    static inline int made = 0;
    Ping() { ++made; }
    // The lookup happens on the call, so a Ping can be constructed before IPong is bound. With
    // Pong bound, the result is 1 + 10 = 11.
    int ping() override { return 1 + inject<IPong>()->pong(); }
};
struct Pong : Actor, IPong {
    int pong() override { return 10; }
    int askBack() { return inject<IPing>()->ping(); }
};

// The same pair, declaring each other in resolve(); the pointers are raw so the pair can die.
struct Left;
struct Right;
struct Left : Actor, IPing {
    static inline int resolved = 0;
    // Fetching the other half from here makes Right resolve, and Right asks for IPing while this
    // call is still running. It must be given this same instance, or the two would go on resolving
    // each other without end.
    void resolve() override {
        ++resolved;
        right = std::dynamic_pointer_cast<IPong>(inject<IPong>()).get();
    }
    int ping() override { return 1 + right->pong(); }
    IPong* right = nullptr;
};
struct Right : Actor, IPong {
    static inline int resolved = 0;
    void resolve() override {
        ++resolved;
        left = inject<IPing>().get();
    }
    int pong() override { return 10; }
    IPing* left = nullptr;
};

struct ILog {
    virtual ~ILog() = default;
};
struct NeedsLog : Actor, IPing {
    static inline int made = 0;
    NeedsLog() { ++made; }
    void resolve() override { log = inject<ILog>().get(); }
    int ping() override { return 2; }
    ILog* log = nullptr;
};
struct LogCommand : Command {
    static inline int ran = 0;
    // Runs ahead of execute(), so a missing ILog stops the command before the run is counted.
    void resolve() override { log = inject<ILog>(); }
    void execute() override { ++ran; }
    std::shared_ptr<ILog> log;
};

} // namespace

TEST(Injector, SingletonsThatResolveEachOtherAreMadeOnceAndResolvedOnce) {
    EventDispatcher bus;
    Injector injector(&bus);
    Left::resolved = Right::resolved = 0;
    injector.mapSingletonOf<IPing, Left>();
    injector.mapSingletonOf<IPong, Right>();
    // A factory that hands out another binding's singleton must not resolve it again.
    injector.mapFactory<Right>(
        [](Injector& in) { return std::dynamic_pointer_cast<Right>(in.getInstance<IPong>()); });
    auto left = std::dynamic_pointer_cast<Left>(injector.getInstance<IPing>());
    auto right = injector.getInstance<Right>();
    EXPECT_EQ(left->right, right.get());
    EXPECT_EQ(right->left, left.get());
    EXPECT_EQ(left->ping(), 11);
    injector.getInstance<IPing>();
    injector.getInstance<IPong>();
    // The factory lookup and the repeated requests above reach singletons that are already
    // resolved, so both counts must stay at 1.
    EXPECT_EQ(Left::resolved, 1);
    EXPECT_EQ(Right::resolved, 1);
}

TEST(Injector, AMissingCollaboratorFailsAtResolveWithTheNamesOfBoth) {
    EventDispatcher bus;
    Injector injector(&bus);
    NeedsLog::made = 0;
    injector.mapSingletonOf<IPing, NeedsLog>();
    // Returns the text of the MissingBinding, or a fixed text without any class name when nothing
    // is thrown, so that a missing exception fails the name checks below. Exceptions of another
    // kind pass through.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const MissingBinding& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    const std::string singleton = message([&] { injector.getInstance<IPing>(); });
    EXPECT_NE(singleton.find("ILog"), std::string::npos) << singleton;
    EXPECT_NE(singleton.find("NeedsLog"), std::string::npos) << singleton;
    // The half-made singleton is not handed out: the next request resolves it again and fails the
    // same way.
    EXPECT_NE(message([&] { injector.getInstance<IPing>(); }).find("NeedsLog"), std::string::npos);

    CommandMap commands(bus, injector);
    LogCommand::ran = 0;
    const std::string command = message([&] { commands.execute<LogCommand>(); });
    EXPECT_NE(command.find("LogCommand"), std::string::npos) << command;
    EXPECT_EQ(LogCommand::ran, 0) << "a command with a missing collaborator must not run";

    injector.mapValue<ILog>(std::make_shared<ILog>());
    auto ping = std::dynamic_pointer_cast<NeedsLog>(injector.getInstance<IPing>());
    EXPECT_EQ(ping->ping(), 2);
    EXPECT_NE(ping->log, nullptr) << "resolved once its binding is there";
    // Three requests, two of them failed, used a single object: a retry resolves the instance that
    // was already constructed and does not make another.
    EXPECT_EQ(NeedsLog::made, 1);
    commands.execute<LogCommand>();
    EXPECT_EQ(LogCommand::ran, 1);
}

TEST(Injector, SingletonsAreLazySharedAndMayNeedEachOther) {
    EventDispatcher bus;
    Injector injector(&bus);
    Ping::made = 0;
    injector.mapSingletonOf<IPing, Ping>();
    injector.mapSingletonOf<IPong, Pong>();
    EXPECT_EQ(Ping::made, 0) << "binding creates nothing";
    auto a = injector.getInstance<IPing>();
    auto b = injector.getInstance<IPing>();
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(Ping::made, 1);
    EXPECT_EQ(a->ping(), 11);
    EXPECT_EQ(std::dynamic_pointer_cast<Pong>(injector.getInstance<IPong>())->askBack(), 11);
}

TEST(Injector, ValuesFactoriesAndMissingBindings) {
    Injector injector;
    auto value = std::make_shared<Pong>();
    injector.mapValue<IPong>(value);
    EXPECT_EQ(injector.getInstance<IPong>().get(), value.get());
    EXPECT_TRUE(value->hasContext()) << "a mapped value gets the context too";
    EXPECT_THROW(injector.getInstance<IPing>(), MissingBinding);
    int calls = 0;
    injector.mapFactory<IPing>([&](Injector&) {
        ++calls;
        return std::make_shared<Ping>();
    });
    injector.getInstance<IPing>();
    injector.getInstance<IPing>();
    // The factory's result is kept after the first request, so the second one does not call it
    // again.
    EXPECT_EQ(calls, 1);
    auto fresh1 = injector.instantiate<IPing, Ping>();
    auto fresh2 = injector.instantiate<IPing, Ping>();
    // IPing already has a kept instance from the factory, yet instantiate() makes a new object on
    // each call.
    EXPECT_NE(fresh1.get(), fresh2.get());
}

namespace {

struct NeedsPing : Actor {
    IPing* ping = nullptr;
    void resolve() override { ping = inject<IPing>().get(); }
};

} // namespace

TEST(Injector, AMissingCollaboratorFailsAtResolveWithItsNameUntilItIsMapped) {
    EventDispatcher bus;
    Injector injector(&bus);
    // A value may need bindings made after it: it resolves on the first request.
    injector.mapValue(std::make_shared<NeedsPing>());
    try {
        injector.getInstance<NeedsPing>();
        ADD_FAILURE() << "resolved without its collaborator";
    } catch (const MissingBinding& e) {
        EXPECT_NE(std::string(e.what()).find("IPing"), std::string::npos) << e.what();
    }
    NeedsPing direct;
    // An object passed to injectInto() is resolved at once, unlike the mapped value above, which
    // waits for its first request.
    EXPECT_THROW(injector.injectInto(&direct), MissingBinding)
        << "commands and mediators fail when handed the context";
    injector.mapSingletonOf<IPing, Ping>();
    EXPECT_NE(injector.getInstance<NeedsPing>()->ping, nullptr) << "a failed resolve runs again";
    // The same object can be handed in again after the failed attempt, and this time its pointer
    // is filled in.
    injector.injectInto(&direct);
    EXPECT_NE(direct.ping, nullptr);
}
