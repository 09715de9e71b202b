/*
 * Drives StreamService through fake media connections and a manually advanced clock. A test asks
 * for a connection by name, then plays the server's part by emitting statuses on the newest fake.
 * It reads the outcome from the events recorded on the bus, from the lookup getNc and from the
 * fake's own counters. Time-outs are reached by advancing ctx.timers, so the six-second limit
 * costs no real waiting. The stream test adds a StreamModel from the same injector, because
 * destroying a connection must also clear the streams made on it.
 */
#include "lib/service/stream/StreamService.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/model/Stream.h"
#include "lib/model/StreamModel.h"
#include "lib/utils/StreamUtil.h"
#include "support/LogCapture.h"
#include "support/SessionContext.h"
#include "support/media/FakeMediaConnection.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;
using platform::media::ConnectionStatus;

namespace {

const QString kAudioUri = QStringLiteral("rtmp://media.example/audio");
const QString kVideoUri = QStringLiteral("rtmp://media.example/video");

class StreamServiceFixture : public testing::Test {
protected:
    // The member initialisers below have already run when this body starts, so the fake factory
    // exists and the recorder is listening before the service is made. The mappings must come
    // before getInstance, which resolves the service through them.
    StreamServiceFixture() {
        ctx.injector.mapValue<platform::media::IMediaFactory>(factory);
        ctx.injector.mapSingletonOf<IStreamService, StreamService>();
        ctx.injector.mapSingletonOf<IStreamModel, StreamModel>();
        service = ctx.injector.getInstance<IStreamService>();
    }
    // The newest connection the factory made, so at least one connect must have happened. It moves
    // on with each further connect; a test that replaces a connection keeps a pointer to the old
    // one first.
    FakeMediaConnection& last() { return *factory->connections.last(); }
    QStringList heard() const { return events.types(); }
    // The unchecked cast holds because the recorder subscribes to NetConnectEvent types alone.
    // Adding another event class to that list would break this helper.
    QStringList names() const {
        QStringList out;
        for (const auto& e : events.events)
            out << static_cast<const NetConnectEvent&>(*e).name;
        return out;
    }

    // Outlive the context, whose streams may go last.
    bool pooledGone = false, videoGone = false;
    SessionContext ctx;
    std::shared_ptr<FakeMediaFactory> factory = std::make_shared<FakeMediaFactory>();
    std::shared_ptr<IStreamService> service;
    // Declared after ctx because it subscribes to ctx.bus: it is built once the bus exists and
    // destroyed before the bus goes.
    EventRecorder events{
        ctx.bus, {NetConnectEvent::SUCCESS, NetConnectEvent::ERROR, NetConnectEvent::BUFFER_TIME_RESET}};
};

TEST_F(StreamServiceFixture, SuccessIsAnnouncedWithTheNameAndThenRunsTheCallback) {
    QStringList seenByCallback;
    // The callback copies what has been heard at the moment it runs. A list that already holds
    // SUCCESS proves the event went out first; an empty one would mean the callback ran before it.
    service->connect(kAudioUri, QStringLiteral("audioFMS"), [&] { seenByCallback = heard(); });
    ASSERT_EQ(factory->connections.size(), 1);
    EXPECT_EQ(last().connects, QStringList{kAudioUri});
    // The registry hands out the connection while it is still pending, so a result from getNc does
    // not mean the link is up. hasConnected answers that.
    EXPECT_EQ(service->getNc(QStringLiteral("audioFMS")).get(), &last());
    EXPECT_FALSE(service->hasConnected(QStringLiteral("audioFMS"))) << "connecting is not connected";

    last().emitStatus(ConnectionStatus::Succeeded);
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::SUCCESS});
    EXPECT_EQ(names(), QStringList{QStringLiteral("audioFMS")});
    EXPECT_EQ(seenByCallback, QStringList{NetConnectEvent::SUCCESS}) << "the callback runs after the event";
    EXPECT_TRUE(service->hasConnected(QStringLiteral("audioFMS")));
    EXPECT_EQ(service->getNc(QStringLiteral("videoFMS")), nullptr);
    EXPECT_FALSE(service->hasConnected(QStringLiteral("videoFMS")));
}

TEST_F(StreamServiceFixture, EveryFailureOrLossNoticeRaisesOneErrorAndKeepsTheDeadConnection) {
    struct Case {
        const char* name;
        ConnectionStatus kind;
        bool error;
        bool dropsFlag; // the fake clears its connected flag for these
    };
    // Six kinds count as a lost link and two do not. Of the six, the fake clears its connected
    // flag for three only, so hasConnected is checked just for those.
    const Case cases[] = {{"closed", ConnectionStatus::Closed, true, true},
                          {"app shut down", ConnectionStatus::AppShutdown, true, false},
                          {"failed", ConnectionStatus::Failed, true, true},
                          {"idle time-out", ConnectionStatus::IdleTimeout, true, false},
                          {"invalid app", ConnectionStatus::InvalidApp, true, false},
                          {"rejected", ConnectionStatus::Rejected, true, true},
                          {"network change", ConnectionStatus::NetworkChange, false, false},
                          {"other", ConnectionStatus::Other, false, false}};
    for (const Case& c : cases) {
        events.clear();
        // Each round reuses the name, which replaces the connection left dead by the round before
        // and gives a fresh one to fail. The clear after the success leaves only the events of the
        // notice under test.
        service->connect(kVideoUri, QStringLiteral("videoFMS"));
        last().emitStatus(ConnectionStatus::Succeeded);
        events.clear();
        last().emitStatus(c.kind);
        // Sent twice on purpose: errors are not merged, so "failed" gives 2 and "network change"
        // gives 0. Code listening for ERROR must cope with repeats for one connection.
        last().emitStatus(c.kind);
        EXPECT_EQ(events.count(NetConnectEvent::ERROR), c.error ? 2 : 0) << c.name << ": one per notice";
        // The total equals the error count, so no SUCCESS or BUFFER_TIME_RESET slipped in beside
        // the errors.
        EXPECT_EQ(events.events.size(), size_t(c.error ? 2 : 0)) << c.name;
        if (c.error) {
            EXPECT_EQ(names().first(), QStringLiteral("videoFMS")) << c.name;
            if (c.dropsFlag) EXPECT_FALSE(service->hasConnected(QStringLiteral("videoFMS"))) << c.name;
            EXPECT_EQ(service->getNc(QStringLiteral("videoFMS")).get(), &last()) << c.name;
        }
    }
}

TEST_F(StreamServiceFixture, AnIoErrorIsAFailureAndABufferResetCarriesTheDescription) {
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    // The transport also posts errors that are not the link's: they are logged, not raised, or an
    // exit alert would appear for nothing.
    LogCapture log;
    for (const auto kind :
         {platform::media::MediaErrorKind::AsyncError, platform::media::MediaErrorKind::SecurityError})
        last().errorListener({kind, QStringLiteral("not the link")});
    EXPECT_TRUE(events.events.empty());
    // One log line for each of the two kinds, holding the connection's name and the text of the
    // error.
    EXPECT_EQ(log.lines.filter(QStringLiteral("audioFMS not the link")).size(), 2);
    // An I/O error does concern the link, so it ends in the same ERROR event as a failed status.
    last().emitIoError(QStringLiteral("socket gone"));
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::ERROR});
    events.clear();
    last().emitStatus(ConnectionStatus::BufferTimeReset, QStringLiteral("far-7"));
    // The notice's description travels in streamFarId: "far-7" goes in as the description and
    // comes out as the far id, next to the name of the connection that reported it.
    const auto* reset = events.last<NetConnectEvent>(NetConnectEvent::BUFFER_TIME_RESET);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->name, QStringLiteral("audioFMS"));
    EXPECT_EQ(reset->streamFarId, QStringLiteral("far-7"));
}

TEST_F(StreamServiceFixture, ConnectingANameAgainClosesTheFirstSilently) {
    bool firstGone = false;
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    FakeMediaConnection* first = &last();
    // The fake sets this flag when it is deleted, which shows whether anything besides the
    // registry still owned the first connection.
    first->destroyed = &firstGone;
    ASSERT_TRUE(bool(first->statusListener)) << "the service listens";
    // A copy of the listener, so it can still be called after the fake it came from has been
    // destroyed. The service must then recognise the notice as one from a replaced connection,
    // although the name is in use again.
    auto keep = first->statusListener; // a notice the transport had already queued
    service->connect(kAudioUri + QStringLiteral("2"), QStringLiteral("audioFMS"));
    EXPECT_TRUE(firstGone) << "only the registry held it";
    keep(platform::media::MediaNotices::connectionNotice(platform::media::MediaNotices::CONNECT_CLOSED,
                                                         QStringLiteral("status"), QString()));
    EXPECT_TRUE(events.events.empty()) << "the replaced connection is not heard";
    EXPECT_EQ(service->getNc(QStringLiteral("audioFMS")).get(), &last());
    EXPECT_EQ(last().connects, QStringList{kAudioUri + QStringLiteral("2")});
}

TEST_F(StreamServiceFixture, DisconnectingForgetsCallbacksAndRaisesNothing) {
    int calls = 0;
    service->connect(kAudioUri, QStringLiteral("audioFMS"), [&] { ++calls; });
    service->connect(kVideoUri, QStringLiteral("videoFMS"), [&] { ++calls; });
    // This shared pointer keeps the fake alive once the registry lets go of it, so its close count
    // and its listener can still be read below.
    auto audio = service->getNc(QStringLiteral("audioFMS"));
    service->disConnectAll();
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(static_cast<FakeMediaConnection&>(*audio).closes, 1);
    EXPECT_FALSE(static_cast<FakeMediaConnection&>(*audio).statusListener) << "no longer listened to";
    EXPECT_EQ(service->getNc(QStringLiteral("audioFMS")), nullptr);
    EXPECT_EQ(service->getNc(QStringLiteral("videoFMS")), nullptr);

    // The same name again, this time without a callback. Had the first callback stayed stored
    // under the name, this success would raise calls to 1.
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    last().emitStatus(ConnectionStatus::Succeeded);
    EXPECT_EQ(calls, 0) << "the callback went with disConnectAll";
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::SUCCESS});
    // 60000 ms is ten times the limit, enough to fire a timer left over from either dropped
    // attempt or from the one that was answered.
    ctx.timers->advance(60000);
    EXPECT_EQ(events.count(NetConnectEvent::ERROR), 0) << "no time-out outlives disConnectAll or a success";
}

TEST_F(StreamServiceFixture, AServerThatNeverAnswersFailsAtSixSecondsAndIsNotHeardAfterwards) {
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    // Stays valid through the time-out because the registry keeps the connection after giving up
    // on it.
    FakeMediaConnection* silent = &last();
    // 5999 ms is the last moment without a verdict; the one further millisecond brings the total
    // to exactly 6000, where the error is due.
    ctx.timers->advance(5999);
    EXPECT_TRUE(events.events.empty());
    ctx.timers->advance(1);
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::ERROR});
    EXPECT_EQ(names(), QStringList{QStringLiteral("audioFMS")});
    EXPECT_EQ(silent->closes, 1) << "the attempt is given up";
    EXPECT_EQ(service->getNc(QStringLiteral("audioFMS")).get(), silent) << "kept like a failed connection";
    // The attempt was already reported as failed, so a success arriving now must change nothing
    // for those who acted on that error.
    silent->emitStatus(ConnectionStatus::Succeeded);
    EXPECT_EQ(events.count(NetConnectEvent::SUCCESS), 0) << "a late answer does not reopen the road";
}

TEST_F(StreamServiceFixture, TheTimeOutBelongsToTheLatestAttemptAndEndsWithAnAnswer) {
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    ctx.timers->advance(4000);
    // The first attempt would expire at 6000 ms. This one starts at 4000, so its own limit is
    // 10000: silence at 6000 shows the old timer was cancelled, and the single error at 10000
    // shows the new one runs its full length.
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    ctx.timers->advance(2000);
    EXPECT_TRUE(events.events.empty()) << "replaced by the second connect";
    ctx.timers->advance(4000);
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::ERROR});

    events.clear();
    service->connect(kVideoUri, QStringLiteral("videoFMS"));
    // An answer of either kind stops the timer. If a failure left it running, the same attempt
    // would be reported twice.
    last().emitStatus(ConnectionStatus::Failed);
    ctx.timers->advance(6000);
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::ERROR}) << "a failure is reported once, not again at 6 s";

    events.clear();
    service->connect(kVideoUri, QStringLiteral("screenFMS"));
    service->distory(QStringLiteral("screenFMS"));
    ctx.timers->advance(6000);
    EXPECT_TRUE(events.events.empty()) << "distory cancels it";
    // Covers all three names used here: neither an expired, an answered nor a destroyed attempt
    // leaves a timer behind.
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
}

// The size of the factory's list counts the attempts: connect makes 1 and its retry 2, the refused
// retry adds none, the next connect and retry make 3 and 4, and after distory the last pair makes
// 5 and 6.
TEST_F(StreamServiceFixture, OneRetryPerFailureStreak) {
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    last().emitStatus(ConnectionStatus::Failed);
    events.clear();
    service->reTryConnect(QStringLiteral("audioFMS"));
    ASSERT_EQ(factory->connections.size(), 2);
    EXPECT_EQ(last().connects, QStringList{kAudioUri}) << "the same address again";
    // No success came in between, so the one retry is spent: this call opens nothing, raises ERROR
    // and removes the name from the registry.
    service->reTryConnect(QStringLiteral("audioFMS"));
    EXPECT_EQ(heard(), QStringList{NetConnectEvent::ERROR});
    EXPECT_EQ(service->getNc(QStringLiteral("audioFMS")), nullptr);

    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    last().emitStatus(ConnectionStatus::Succeeded);
    service->reTryConnect(QStringLiteral("audioFMS"));
    EXPECT_EQ(factory->connections.size(), 4) << "a success gives the next streak its retry";
    // A name that was never connected has no address to try again, so nothing is opened.
    service->reTryConnect(QStringLiteral("nobody"));
    EXPECT_EQ(factory->connections.size(), 4);

    // The retry is used again; destroying the connection drops the flag with it.
    service->distory(QStringLiteral("audioFMS"));
    // No success has come since the last retry, so only distory can have given it back. Otherwise
    // the next call would raise ERROR and the count would stop at 5.
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    events.clear();
    service->reTryConnect(QStringLiteral("audioFMS"));
    EXPECT_EQ(factory->connections.size(), 6) << "a destroyed name has its retry again";
    EXPECT_TRUE(events.events.empty());
}

TEST_F(StreamServiceFixture, DestroyingAConnectionClosesAndReleasesTheStreamsMadeOnIt) {
    auto model = ctx.injector.getInstance<IStreamModel>();
    service->connect(kAudioUri, QStringLiteral("audioFMS"));
    service->connect(kVideoUri, QStringLiteral("videoFMS"));
    FakeMediaConnection* audio = factory->connections[0];
    FakeMediaConnection* video = factory->connections[1];
    // Opens a play stream through the model on the connection registered under the given name,
    // which ties the stream to that connection's fate.
    const auto open = [&](const char* id, const QString& kind, const QString& connection) {
        model->openStream(service->getNc(connection),
                          StreamUtil::newStreamSettingVO(QString::fromLatin1(id), kind, Stream::PLAY));
    };
    open("a1", Stream::AUDIO, QStringLiteral("audioFMS"));
    open("a2", Stream::AUDIO, QStringLiteral("audioFMS"));
    // A pooled stream is no longer found as an open one but still belongs to its connection. This
    // checks that distory reaches idle streams as well as a1, which is in use.
    model->closeStream(QStringLiteral("a2")); // now pooled
    open("v1", Stream::VIDEO, QStringLiteral("videoFMS"));
    // Fakes are listed in the order the streams were opened, so index 1 on the audio connection is
    // a2.
    audio->streams[1]->destroyed = &pooledGone;
    video->streams[0]->destroyed = &videoGone;
    const auto held = model->getStream(QStringLiteral("a1")); // kept alive to read what it was told
    FakeLiveStream* heldLive = audio->streams[0];

    // Only the audio connection goes. The close, the release and the dropped listener are read
    // from a1, which is held above; the pooled a2 has no other owner and must be deleted outright.
    service->distory(QStringLiteral("audioFMS"));
    EXPECT_TRUE(heldLive->calls.contains(QStringLiteral("close")));
    EXPECT_TRUE(heldLive->released) << "no session or decoder is left behind";
    EXPECT_FALSE(heldLive->statusListener) << "and it is no longer heard";
    EXPECT_EQ(model->getStream(QStringLiteral("a1")), nullptr);
    EXPECT_TRUE(pooledGone) << "the pooled stream of that connection goes too";
    EXPECT_FALSE(videoGone) << "streams of other connections stay";
    EXPECT_NE(model->getStream(QStringLiteral("v1")), nullptr);
}

TEST_F(StreamServiceFixture, TheConnectRequestIsBoundToTheCommand) {
    // Binds the bus events to their commands. The CONNECT event dispatched below then reaches the
    // service, with its name and uri as the arguments of connect.
    LibBootstrapCommands::run(ctx.commands);
    NetConnectEvent request(NetConnectEvent::CONNECT, QStringLiteral("screenFMS"));
    request.uri = kVideoUri;
    ctx.bus.dispatchEvent(request);
    ASSERT_EQ(factory->connections.size(), 1);
    EXPECT_EQ(last().connects, QStringList{kVideoUri});
    EXPECT_EQ(service->getNc(QStringLiteral("screenFMS")).get(), &last());
}

} // namespace
