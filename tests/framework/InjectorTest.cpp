#include "framework/Injector.h"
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
    int ping() override { return 1 + inject<IPong>()->pong(); }
};
struct Pong : Actor, IPong {
    int pong() override { return 10; }
    int askBack() { return inject<IPing>()->ping(); }
};

} // namespace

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
    EXPECT_EQ(calls, 1);
    auto fresh1 = injector.instantiate<IPing, Ping>();
    auto fresh2 = injector.instantiate<IPing, Ping>();
    EXPECT_NE(fresh1.get(), fresh2.get());
}

namespace {

struct IRoster {
    virtual ~IRoster() = default;
};
struct ISeats {
    virtual ~ISeats() = default;
};
// Two singletons that look each other up in resolve(), holding plain pointers.
struct Roster : Actor, IRoster {
    static inline int resolves = 0;
    ISeats* seats = nullptr;
    void resolve() override {
        ++resolves;
        seats = inject<ISeats>().get();
    }
};
struct Seats : Actor, ISeats {
    static inline int resolves = 0;
    IRoster* roster = nullptr;
    void resolve() override {
        ++resolves;
        roster = inject<IRoster>().get();
    }
};
struct NeedsPing : Actor {
    IPing* ping = nullptr;
    void resolve() override { ping = inject<IPing>().get(); }
};

} // namespace

TEST(Injector, ResolveRunsOnceAfterTheContextAndSingletonsThatNeedEachOtherFindEachOther) {
    EventDispatcher bus;
    Injector injector(&bus);
    Roster::resolves = Seats::resolves = 0;
    injector.mapSingletonOf<IRoster, Roster>();
    injector.mapSingletonOf<ISeats, Seats>();
    auto roster = std::dynamic_pointer_cast<Roster>(injector.getInstance<IRoster>());
    auto seats = std::dynamic_pointer_cast<Seats>(injector.getInstance<ISeats>());
    EXPECT_EQ(roster->seats, seats.get());
    EXPECT_EQ(seats->roster, roster.get()) << "the one that asked first was stored before it resolved";
    injector.getInstance<IRoster>();
    injector.getInstance<ISeats>();
    EXPECT_EQ(Roster::resolves, 1);
    EXPECT_EQ(Seats::resolves, 1);
}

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
    EXPECT_THROW(injector.injectInto(&direct), MissingBinding)
        << "commands and mediators fail when handed the context";
    injector.mapSingletonOf<IPing, Ping>();
    EXPECT_NE(injector.getInstance<NeedsPing>()->ping, nullptr) << "a failed resolve runs again";
    injector.injectInto(&direct);
    EXPECT_NE(direct.ping, nullptr);
}
