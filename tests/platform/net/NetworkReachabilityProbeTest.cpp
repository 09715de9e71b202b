/*
 * Checks how the start-up network probe turns a platform report, or an HTTP request, into one yes
 * or no. With an empty address the answer comes from the function given to the constructor; with
 * an address, the request decides. Answers arrive through the event loop, so the tests spin it
 * after start.
 */
#include "platform/net/NetworkReachabilityProbe.h"

#include "support/Spin.h"
#include "support/net/Ports.h"

#include <gtest/gtest.h>

using vexa::platform::NetworkReachabilityProbe;
using Reach = QNetworkInformation::Reachability;

namespace {

struct ReachCase {
    const char* name;
    // Empty when the platform has no backend to ask, which counts as reachable.
    std::optional<Reach> reported;
    bool reachable;
};

class StartUpNetworkCheck : public testing::TestWithParam<ReachCase> {};

TEST_P(StartUpNetworkCheck, OnlyADisconnectionCountsAsUnreachable) {
    const ReachCase& c = GetParam();
    // The report is passed in as a function, so the result does not depend on the network of the
    // machine running the test.
    NetworkReachabilityProbe probe([&] { return c.reported; });
    std::optional<bool> answer;
    probe.start(QUrl(), [&](bool reachable) { answer = reachable; });
    EXPECT_FALSE(answer.has_value()) << "reported on a later turn of the loop, as the HTTP probe does";
    ASSERT_TRUE(vexa::test::spinUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.reachable) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, StartUpNetworkCheck,
                         testing::Values(ReachCase{"no backend", std::nullopt, true},
                                         ReachCase{"unknown", Reach::Unknown, true},
                                         ReachCase{"disconnected", Reach::Disconnected, false},
                                         ReachCase{"local network only", Reach::Local, true},
                                         ReachCase{"site", Reach::Site, true},
                                         ReachCase{"online", Reach::Online, true}));

TEST(StartUpNetworkCheck, AProbeAddressIsAskedOverHttpAndAStoppedCheckReportsNothing) {
    // A closed port on the loopback: the address is refused, whatever the platform says.
    const vexa::test::ClosedPort closed;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/ping").arg(closed.port()));

    // The platform claims to be online, so a false answer shows that the refused request outweighs
    // it.
    NetworkReachabilityProbe probe([] { return std::optional<Reach>(Reach::Online); });
    std::optional<bool> answer;
    probe.start(url, [&](bool reachable) { answer = reachable; });
    ASSERT_TRUE(vexa::test::spinUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);

    int reports = 0;
    // The same probe is used again after its first check has finished, now with an empty address.
    probe.start(QUrl(), [&](bool) { ++reports; });
    // Called before the event loop turns, so the answer is still waiting and has to be cancelled.
    probe.stop();
    bool later = false;
    // Calls queued to one thread run in the order they were posted. Once this one has run, a
    // report queued by start would have run before it.
    QMetaObject::invokeMethod(
        qApp, [&] { later = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(vexa::test::spinUntil([&] { return later; }));
    EXPECT_EQ(reports, 0);
}

} // namespace
