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
