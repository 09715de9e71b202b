/*
 * Runs the HTTP service against a loopback server and checks what it reports on the event bus: one
 * completion or one error for a load, raised after the call has returned. The fixture clones the
 * events into a list; tests start loads, spin the event loop until enough events have come, then
 * compare them with the server's record of requests. Network traffic runs in real time, while the
 * waits between status polls follow a manual clock that moves only when a test advances it. Size
 * caps, stalls, the queue limit, refused addresses and the masking of the log are covered in the
 * same way.
 */
#include "lib/service/http/HttpService.h"
#include "framework/EventDispatcher.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"
#include "platform/ManualTimerService.h"
#include "support/LogCapture.h"
#include "support/Spin.h"
#include "support/http/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

using namespace vexa;
using namespace vexa::lib;
using test::HttpResponse;

namespace {

// The service in a small context with a manual clock and a loopback server; records every HTTP event.
class HttpServiceTest : public testing::Test {
protected:
    HttpServiceTest() {
        injector.mapValue<platform::ITimerService>(timers);
        injector.mapSingletonOf<IHttpService, HttpService>();
        // The listener gets a reference to an event that belongs to the sender, so it keeps a
        // clone. The clone has the real event type, which event() relies on.
        for (const QString& type :
             {HttpEvent::ERROR, HttpUserRetProfileEvent::RET_PROFILE, HttpUserRetPhotoEvent::RET_PHOTO})
            bus.addEventListener(type, [this](const fw::Event& e) { events.push_back(e.clone()); });
    }

    // The mapping is a singleton, so repeated calls reach the same service and its counters. The
    // cast gives access to the concrete class, whose counters the tests read.
    std::shared_ptr<HttpService> service() {
        return std::static_pointer_cast<HttpService>(injector.getInstance<IHttpService>());
    }
    // Leaves dataFormat at its default, which delivers the body as a QString; photoLoad() asks for
    // "binary" and gets a QByteArray.
    HttpVOPtr profileLoad(const QString& path) {
        auto vo = std::make_shared<HttpVO>();
        vo->url = server.url(path);
        vo->completeEvent = std::make_shared<HttpUserRetProfileEvent>();
        return vo;
    }
    HttpVOPtr photoLoad(const QString& path, int userId) {
        auto vo = std::make_shared<HttpVO>();
        vo->url = server.url(path);
        vo->dataFormat = QStringLiteral("binary");
        // Comes back unchanged in the completion event, which is how a test tells which load an
        // event belongs to.
        vo->sendData = userId;
        vo->completeEvent = std::make_shared<HttpUserRetPhotoEvent>();
        return vo;
    }
    // Returns as soon as at least count events are there. A test that needs an exact number has to
    // drain the loop and check the size afterwards.
    bool waitFor(size_t count) {
        return test::spinUntil([&] { return events.size() >= count; });
    }
    // Throws if there is no event i or if it is not an HttpEvent, so a wrong index or type cannot
    // be read by mistake.
    const HttpEvent& event(size_t i) const { return dynamic_cast<const HttpEvent&>(*events.at(i)); }

    fw::EventDispatcher bus;
    // Takes the address of bus, so bus has to stay declared before it.
    fw::Injector injector{&bus};
    std::shared_ptr<platform::ManualTimerService> timers = std::make_shared<platform::ManualTimerService>();
    test::HttpTestServer server;
    std::vector<std::unique_ptr<fw::Event>> events;
};

TEST_F(HttpServiceTest, ProfileLoadsAsTextWithItsQueryData) {
    const QByteArray json = R"({"sex":1,"photo_url":"http://x/p.png","name":"张三"})";
    server.route(QStringLiteral("/profile/7/"), HttpResponse::ok(json, "application/json"));
    auto vo = profileLoad(QStringLiteral("/profile/7/"));
    vo->urlVariables = QUrlQuery(QStringLiteral("lang=zh"));
    vo->sendData = 7;
    service()->load(vo);
    // Listeners must not be called from inside load(); the caller may still be setting itself up.
    EXPECT_TRUE(events.empty()); // nothing before the reply

    ASSERT_TRUE(waitFor(1));
    ASSERT_EQ(events[0]->type(), HttpUserRetProfileEvent::RET_PROFILE);
    const HttpEvent& done = event(0);
    EXPECT_EQ(done.content().typeId(), QMetaType::QString);
    EXPECT_EQ(done.content().toString(), QString::fromUtf8(json));
    EXPECT_EQ(done.sendData.toInt(), 7);
    ASSERT_TRUE(done.urlVariables.has_value());
    EXPECT_EQ(done.urlVariables->queryItemValue(QStringLiteral("lang")), QStringLiteral("zh"));
    EXPECT_EQ(server.requests().at(0).query.queryItemValue(QStringLiteral("lang")), QStringLiteral("zh"));
    EXPECT_EQ(service()->runningLoads(), 0);
}

TEST_F(HttpServiceTest, PhotosComeBackAsBytesInTheOrderTheServerAnswers) {
    // The length is given because the data holds zero bytes: 8 bytes of signature, 4 of length and
    // 4 of chunk name make 16. Without it the array would end at the first zero, after 8 bytes.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.route(QStringLiteral("/p7.png"), HttpResponse::ok(png + "7", "image/png"));
    server.route(QStringLiteral("/p9.png"), HttpResponse::ok(png + "9", "image/png"));
    server.hold(QStringLiteral("/p7.png"));
    service()->load(photoLoad(QStringLiteral("/p7.png"), 7));
    service()->load(photoLoad(QStringLiteral("/p9.png"), 9));
    ASSERT_TRUE(waitFor(1));
    // The second photo can finish before the first request has even reached the server. Waiting
    // until it is held makes sure that the release has a request to let go.
    ASSERT_TRUE(test::spinUntil([&] { return server.heldCount(QStringLiteral("/p7.png")) == 1; }));
    server.release(QStringLiteral("/p7.png"));
    ASSERT_TRUE(waitFor(2));

    ASSERT_EQ(events[0]->type(), HttpUserRetPhotoEvent::RET_PHOTO);
    ASSERT_EQ(events[1]->type(), HttpUserRetPhotoEvent::RET_PHOTO);
    EXPECT_EQ(event(0).sendData.toInt(), 9);
    EXPECT_EQ(event(0).content().toByteArray(), png + "9");
    EXPECT_EQ(event(1).sendData.toInt(), 7);
    EXPECT_EQ(event(1).content().toByteArray(), png + "7");
}

TEST_F(HttpServiceTest, AnEmptyProfileStillCompletes) {
    server.route(QStringLiteral("/profile/8/"), HttpResponse::ok({}, "application/json"));
    service()->load(profileLoad(QStringLiteral("/profile/8/")));
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(events[0]->type(), HttpUserRetProfileEvent::RET_PROFILE);
    EXPECT_TRUE(event(0).content().toString().isEmpty());
}

// Failures: the error event carries the failed request and no completion event is raised.
struct FailureCase {
    const char* name;
    QString path;
    HttpResponse response;
    bool binary;
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class HttpServiceFailure : public HttpServiceTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(HttpServiceFailure, RaisesOnlyTheErrorWithTheRequest) {
    const auto& c = GetParam();
    // The 404 case registers no route and lets the server's own answer to an unknown path do the
    // work.
    if (c.response.status != 404) server.route(c.path, c.response);
    auto vo = c.binary ? photoLoad(c.path, 7) : profileLoad(c.path);
    service()->load(vo);
    ASSERT_TRUE(waitFor(1)) << c.name;
    // Gives a wrongly raised completion or a second error the chance to arrive before the events
    // are counted.
    test::drainEvents();
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(events[0]->type(), HttpEvent::ERROR) << c.name;
    // In an error event sendData is the failed request itself, the same pointer that was passed to
    // load(). In a completion event it is the caller's value, such as the user id.
    EXPECT_EQ(event(0).sendData.value<HttpVOPtr>(), vo) << c.name;
    EXPECT_FALSE(event(0).content().isValid()) << c.name;
    EXPECT_EQ(service()->runningLoads(), 0) << c.name;
}

// The two size cases lie one byte past the default caps: 2,097,153 bytes for a photo and 262,145
// for a profile. BodiesAtTheCapStillLoad holds the other side of the photo limit.
INSTANTIATE_TEST_SUITE_P(
    All, HttpServiceFailure,
    testing::Values(
        FailureCase{"not found", QStringLiteral("/missing.png"), HttpResponse::withStatus(404), true},
        FailureCase{"photo one byte over 2 MiB", QStringLiteral("/big.png"),
                    HttpResponse::ok(QByteArray(2 * 1024 * 1024 + 1, 'x'), "image/png"), true},
        FailureCase{"profile one byte over 256 KiB", QStringLiteral("/profile/9/"),
                    HttpResponse::ok(QByteArray(256 * 1024 + 1, ' '), "application/json"), false},
        FailureCase{"server error", QStringLiteral("/boom"), HttpResponse::withStatus(500), false}));

// Bodies that never end, or end far beyond the cap, or stop coming: each load stops at its cap or
// its stall time, tells its failure, and keeps nothing of what it had read.
struct HostileBodyCase {
    const char* name;
    test::HttpStream body;
    bool stalls;
};

class HostileBody : public HttpServiceTest, public testing::WithParamInterface<HostileBodyCase> {};

// The second number in statm is the resident size in pages, counted here as 4096 bytes each. Where
// the file cannot be opened the result is 0, the growth comes out as 0 too, and the memory check
// has no effect.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

TEST_P(HostileBody, StopsAtTheCapOrTheStallAndFreesWhatItRead) {
    const HostileBodyCase& c = GetParam();
    // stallTime is shared by the whole test process, so the old value is kept and put back at the
    // end.
    const int keptStall = ClientConfig::stallTime;
    ClientConfig::stallTime = 300;
    constexpr qint64 cap = 1024 * 1024;
    server.stream(QStringLiteral("/photo.png"), c.body);
    auto vo = photoLoad(QStringLiteral("/photo.png"), 7);
    // A cap set on the request replaces the default for its format: 1 MiB here instead of the 2
    // MiB for photos.
    vo->maxBytes = cap;
    const qint64 before = residentBytes();
    service()->load(vo);
    ASSERT_TRUE(test::spinUntil([&] { return !events.empty(); }, 20000)) << c.name;
    const qint64 grown = residentBytes() - before;
    EXPECT_EQ(events[0]->type(), HttpEvent::ERROR) << c.name;
    EXPECT_EQ(service()->runningLoads(), 0) << c.name;
    EXPECT_EQ(service()->bufferedBytes(), 0) << c.name;
    if (c.stalls) {
        // The server sent 1000 bytes and then nothing, far below the cap, so only the stall time
        // can have ended this load.
        EXPECT_EQ(server.streamed(QStringLiteral("/photo.png")), c.body.stallAfter) << c.name;
    } else {
        // What sockets on the way may hold besides the cap, far below what the server would send.
        EXPECT_LT(server.streamed(QStringLiteral("/photo.png")), cap + 24 * 1024 * 1024) << c.name;
    }
    // The error alone does not prove that the transfer ended; the server must also see the
    // connection go.
    ASSERT_TRUE(test::spinUntil([&] { return server.streamClosedByPeer(QStringLiteral("/photo.png")); }))
        << c.name << ": the client closed the connection";
#if !defined(__SANITIZE_ADDRESS__)
    // Left out under AddressSanitizer, whose shadow memory and delayed frees raise the resident
    // size by themselves.
    EXPECT_LT(grown, 64 * 1024 * 1024) << c.name;
#else
    (void)grown;
#endif
    ClientConfig::stallTime = keptStall;
}

test::HttpStream endless(test::HttpStream::Framing framing, qint64 declared = 0) {
    test::HttpStream s;
    s.framing = framing;
    s.declaredLength = declared;
    return s;
}

// A chunked body is complete only with its closing chunk. Stopping after some bytes therefore
// leaves it unfinished, and the client cannot take it for a short but whole body.
test::HttpStream stalledAfter(qint64 bytes) {
    test::HttpStream s;
    s.framing = test::HttpStream::Framing::Chunked;
    s.stallAfter = bytes;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    All, HostileBody,
    testing::Values(HostileBodyCase{"an endless body", endless(test::HttpStream::Framing::Close), false},
                    HostileBodyCase{"an endless chunked body", endless(test::HttpStream::Framing::Chunked),
                                    false},
                    HostileBodyCase{"a declared length of 1 GiB",
                                    endless(test::HttpStream::Framing::Length, qint64(1) << 30), false},
                    HostileBodyCase{"a body that stops coming", stalledAfter(1000), true}));

// The first MAX_RUNNING loads start, the next MAX_WAITING queue up, and each later one pushes out
// the oldest in the queue. With limits of 2 and 3 and ten loads, 0 and 1 would run, 2 to 6 would
// be dropped, and 7 to 9 would be left waiting.
TEST_F(HttpServiceTest, AFloodOfLoadsRunsAFewAtATimeAndDropsTheOldestWaiting) {
    server.hold(QStringLiteral("/p.png"));
    constexpr int flood = 50000;
    std::vector<HttpVOPtr> loads;
    test::LogCapture log;
    // The event loop does not run in this loop, so no load can finish and free a place while the
    // flood comes in.
    for (int i = 0; i < flood; ++i) {
        loads.push_back(photoLoad(QStringLiteral("/p.png"), i));
        service()->load(loads.back());
    }
    EXPECT_TRUE(events.empty()) << "failures are told after load() returns";
    EXPECT_EQ(service()->runningLoads(), HttpService::MAX_RUNNING);
    EXPECT_EQ(service()->waitingLoads(), HttpService::MAX_WAITING);
    const size_t dropped = flood - HttpService::MAX_RUNNING - HttpService::MAX_WAITING;
    ASSERT_TRUE(waitFor(dropped));
    ASSERT_TRUE(test::spinUntil(
        [&] { return server.heldCount(QStringLiteral("/p.png")) == HttpService::MAX_RUNNING; }));
    for (size_t i = 0; i < dropped; ++i) {
        ASSERT_EQ(events[i]->type(), HttpEvent::ERROR) << i;
        // The running loads are never dropped, so the first one dropped has index MAX_RUNNING, and
        // the errors follow in the order of the calls.
        ASSERT_EQ(event(i).sendData.value<HttpVOPtr>(), loads[HttpService::MAX_RUNNING + i])
            << "the oldest waiting gives way first, " << i;
    }
    const QString drops = QStringLiteral("HttpService too many loads, dropped %1: ").arg(dropped);
    EXPECT_EQ(log.lines.filter(QStringLiteral("too many loads")).size(), 1) << "one line for the flood";
    EXPECT_GE(log.indexOf(drops), 0) << log.lines.filter(QStringLiteral("too many")).join('\n').toStdString();
    events.clear();
    // The answer has to be in place before the release, which lets the held requests go and the
    // waiting ones follow.
    server.route(QStringLiteral("/p.png"), HttpResponse::ok("x", "image/png"));
    server.release(QStringLiteral("/p.png"));
    ASSERT_TRUE(waitFor(HttpService::MAX_RUNNING + HttpService::MAX_WAITING));
    test::drainEvents();
    // Each surviving load asked once, and none of the dropped ones ever reached the server.
    EXPECT_EQ(server.hits(QStringLiteral("/p.png")), HttpService::MAX_RUNNING + HttpService::MAX_WAITING);
    QList<int> loaded;
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i]->type() == HttpUserRetPhotoEvent::RET_PHOTO) loaded << event(i).sendData.toInt();
    EXPECT_EQ(loaded.size(), HttpService::MAX_RUNNING + HttpService::MAX_WAITING);
    EXPECT_TRUE(loaded.contains(0) && loaded.contains(flood - 1))
        << "the first running and the newest waiting";
}

TEST_F(HttpServiceTest, BodiesAtTheCapStillLoad) {
    // Exactly 2,097,152 bytes: the cap itself is still allowed.
    server.route(QStringLiteral("/edge.png"),
                 HttpResponse::ok(QByteArray(2 * 1024 * 1024, 'x'), "image/png"));
    service()->load(photoLoad(QStringLiteral("/edge.png"), 1));
    ASSERT_TRUE(waitFor(1));
    ASSERT_EQ(events[0]->type(), HttpUserRetPhotoEvent::RET_PHOTO);
    EXPECT_EQ(event(0).content().toByteArray().size(), 2 * 1024 * 1024);
}

// Covers three other schemes and a text with no scheme at all. Each fails with an ordinary error
// event, and nothing may reach the server.
TEST_F(HttpServiceTest, OnlyHttpAddressesAreLoaded) {
    const QStringList refused = {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/x"),
                                 QStringLiteral("data:text/plain,hi"), QStringLiteral("not an address")};
    for (const QString& address : refused) {
        auto vo = profileLoad({});
        vo->url = address;
        service()->load(vo);
    }
    EXPECT_TRUE(events.empty()); // told after load() returns, like any failure
    ASSERT_TRUE(waitFor(size_t(refused.size())));
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i]->type(), HttpEvent::ERROR) << refused[int(i)].toStdString();
    EXPECT_TRUE(server.requests().isEmpty());
}

// Secrets are hidden in several ways at once: by the name of a query key, in the address and in
// urlVariables; as user and password in the address; by header name; and by registered value, here
// under the harmless key "note".
TEST_F(HttpServiceTest, TheRequestLogHoldsNoSecret) {
    server.route(QStringLiteral("/profile/7/"), HttpResponse::ok("{}", "application/json"));
    Logger::addSecret(QStringLiteral("registered-secret"));
    test::LogCapture log;
    auto vo = profileLoad({});
    vo->url = server.url(QStringLiteral("/profile/7/?token=t0k3n&x=1&sessionKey=s3ss"));
    vo->url.replace(QStringLiteral("http://"), QStringLiteral("http://user:pw0rd@"));
    vo->urlVariables = QUrlQuery(QStringLiteral("loginToken=l0g1n&page=2&note=registered-secret"));
    QNetworkRequest prepared{QUrl(vo->url)};
    prepared.setRawHeader("Cookie", "sid=c00k1e");
    prepared.setRawHeader("Authorization", "Bearer b3ar3r");
    prepared.setRawHeader("Accept", "application/json");
    vo->request = prepared;
    service()->load(vo);
    ASSERT_TRUE(waitFor(1));
    // The registered values are shared by the process and would go on masking the logs of later
    // tests. The lines checked below have been captured already.
    Logger::clearSecrets();

    const int line = log.indexOf(QStringLiteral("::{"));
    ASSERT_GE(line, 0);
    const QString text = log.lines.join(QLatin1Char('\n'));
    for (const char* secret : {"t0k3n", "s3ss", "pw0rd", "l0g1n", "c00k1e", "b3ar3r", "registered-secret"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
    // Masking must not empty the line: harmless parameters and headers stay readable.
    EXPECT_TRUE(log.lines[line].contains(QStringLiteral("x=1"))) << log.lines[line].toStdString();
    EXPECT_TRUE(log.lines[line].contains(QStringLiteral("application/json")));
    // the prepared request itself went out unchanged
    EXPECT_EQ(server.requests().at(0).headers.value("cookie"), QByteArray("sid=c00k1e"));
}

// The separator depends on the address: "?" when it has none, "&" behind an existing query, and
// nothing more when it already ends in "?".
TEST(HttpVOQuery, VersionGoesBehindTheRightSeparator) {
    EXPECT_EQ(
        HttpVO::withQueryItem(QStringLiteral("http://h/p.png"), QStringLiteral("ver"), QStringLiteral("5")),
        QStringLiteral("http://h/p.png?ver=5"));
    EXPECT_EQ(HttpVO::withQueryItem(QStringLiteral("http://h/p.png?size=big"), QStringLiteral("ver"),
                                    QStringLiteral("5")),
              QStringLiteral("http://h/p.png?size=big&ver=5"));
    EXPECT_EQ(
        HttpVO::withQueryItem(QStringLiteral("http://h/p.png?"), QStringLiteral("ver"), QStringLiteral("5")),
        QStringLiteral("http://h/p.png?ver=5"));
}

// Status polls: answers are scripted per request; the budget starts at 30 s and loses 4 s a re-ask.
class HttpServicePoll : public HttpServiceTest {
protected:
    // Hands out the answers one per request, in order. Once they are used up it answers code 1,
    // unfinished, so script({}) describes a job that never ends.
    void script(QList<QByteArray> answers) {
        answers_ = std::move(answers);
        server.route(QStringLiteral("/job"), [this](const test::HttpRequest&) {
            const QByteArray body = answers_.isEmpty() ? QByteArray(R"({"code":1})") : answers_.takeFirst();
            return HttpResponse::ok(body, "application/json");
        });
    }
    // The address already has a query, so a re-ask has to append its random value with "&". The
    // base fixture does not listen for job.done, hence the listener here.
    HttpVOPtr poll() {
        auto vo = std::make_shared<HttpVO>();
        vo->url = server.url(QStringLiteral("/job?id=4"));
        vo->completeEvent = std::make_shared<HttpEvent>(QStringLiteral("job.done"));
        bus.addEventListener(QStringLiteral("job.done"),
                             [this](const fw::Event& e) { events.push_back(e.clone()); });
        return vo;
    }
    // A hit only shows that the server was asked. Waiting until no load is running makes sure the
    // service has handled the answer and set its timer before the test moves the clock.
    bool served(int hits) {
        return test::spinUntil([&] { return server.hits(QStringLiteral("/job")) >= hits; }) &&
               test::spinUntil([&] { return service()->runningLoads() == 0; });
    }

    QList<QByteArray> answers_;
};

TEST_F(HttpServicePoll, ADoneJobCompletesAtOnce) {
    script({R"({"code":0})"});
    service()->load2(poll());
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(events[0]->type(), QStringLiteral("job.done"));
    // A finished poll delivers the word "success", not the body of the answer.
    EXPECT_EQ(event(0).content().toString(), QStringLiteral("success"));
    EXPECT_EQ(timers->pendingCount(), 0);
}

TEST_F(HttpServicePoll, AnUnfinishedJobReasksEightTimesThenFails) {
    script({});
    service()->load2(poll());
    ASSERT_TRUE(served(1));
    // Each wait is what is left of the budget: 30000 ms, then 4000 less each time, down to 2000.
    // That makes eight re-asks over 128 s; the next step gives -2000, and the ninth unfinished
    // answer ends the poll.
    const QList<int> waits = {30000, 26000, 22000, 18000, 14000, 10000, 6000, 2000};
    for (int i = 0; i < waits.size(); ++i) {
        timers->advance(waits[i] - 1);
        EXPECT_EQ(server.hits(QStringLiteral("/job")), i + 1) << "re-ask " << i + 1 << " came early";
        timers->advance(1);
        ASSERT_TRUE(served(i + 2)) << "re-ask " << i + 1;
    }
    // Starts at 1 because the first request goes out with the address as given; only re-asks carry
    // the random value.
    for (int i = 1; i < server.requests().size(); ++i) {
        EXPECT_TRUE(server.requests()[i].target.contains("/job?id=4&random="))
            << server.requests()[i].target.data();
        EXPECT_TRUE(server.requests()[i].query.hasQueryItem(QStringLiteral("random")));
    }
    EXPECT_TRUE(events.empty());
    // The final error goes through the timer with no delay, so it shows up only when the manual
    // clock is run, even by 0 ms.
    timers->advance(0); // the last unfinished answer: the budget is spent
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->type(), HttpEvent::ERROR);
    EXPECT_EQ(service()->delay(), -2000);

    // the budget belongs to the service: a later poll fails at its first unfinished answer
    events.clear();
    service()->load2(poll());
    // Nine requests were made before, so this poll's first is the tenth. The budget is still at
    // -2000, which leaves no re-ask.
    ASSERT_TRUE(served(10));
    timers->advance(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->type(), HttpEvent::ERROR);
}

TEST_F(HttpServicePoll, FailedUnknownAndNonJsonAnswers) {
    script({R"({"code":3})", R"({"code":5})", "not json", ""});
    // One poll at a time, each served before the next starts, so that every poll gets its own
    // answer from the list.
    for (int i = 0; i < 4; ++i) {
        service()->load2(poll());
        ASSERT_TRUE(served(i + 1));
    }
    test::drainEvents();
    // Four polls bring a single event, an error; the other three end without any. None leaves a
    // timer behind, so none of these answers leads to a re-ask.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->type(), HttpEvent::ERROR);
    EXPECT_EQ(timers->pendingCount(), 0);
}

} // namespace
