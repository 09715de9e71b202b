/*
 * Drives the stream model against fake connections whose streams log the calls made on them, so a
 * test can compare what was called and in what order. Opening a stream takes a settings record and
 * a connection and files the stream under its id; the later calls find it by that id. A closed
 * stream goes into a pool belonging to its connection and is used again by a later open, except on
 * iOS, where it stays under its id. The iOS switch is static state, so the fixture resets it
 * before and after each test. Failures and picture-size changes are recorded from the session's
 * bus.
 */
#include "lib/model/StreamModel.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/events/NetStreamSettingEvent.h"
#include "lib/model/Stream.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/StreamUtil.h"
#include "support/LogCapture.h"
#include "support/SessionContext.h"
#include "support/media/FakeCamera.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/ToneMicrophone.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

class StreamModelFixture : public testing::Test {
protected:
    StreamModelFixture() {
        SystemModel::IS_IOS = false;
        ctx.injector.mapSingletonOf<IStreamModel, StreamModel>();
        // The concrete type is needed for members such as pooledCount and closeAll.
        model = std::static_pointer_cast<StreamModel>(ctx.injector.getInstance<IStreamModel>());
        audioFMS->connect(QStringLiteral("rtmp://a/live"));
        screenFMS->connect(QStringLiteral("rtmp://s/live"));
    }
    ~StreamModelFixture() override { SystemModel::IS_IOS = false; }

    std::shared_ptr<StreamSettingVO> settings(const QString& id, const QString& kind, const QString& type) {
        return StreamUtil::newStreamSettingVO(id, kind, type);
    }
    // Opens on audioFMS unless another connection is given, and returns what the model now holds
    // under the id. That is null if the name was refused, and the earlier stream if the id was
    // already in use.
    std::shared_ptr<Stream> open(const QString& id, const QString& kind, const QString& type,
                                 const std::shared_ptr<FakeMediaConnection>& on = nullptr) {
        model->openStream(on ? on : audioFMS, settings(id, kind, type));
        return model->getStream(id);
    }
    // The cast holds because the streams in these tests come from FakeMediaConnection.
    static FakeLiveStream& fake(const std::shared_ptr<Stream>& s) {
        return static_cast<FakeLiveStream&>(s->live());
    }

    SessionContext ctx;
    std::shared_ptr<StreamModel> model;
    std::shared_ptr<FakeMediaConnection> audioFMS = std::make_shared<FakeMediaConnection>();
    std::shared_ptr<FakeMediaConnection> screenFMS = std::make_shared<FakeMediaConnection>();
    // Declared last so that it is destroyed first, while the bus it listens on still exists.
    EventRecorder events{ctx.bus, {NetStreamEvent::ERROR, NetStreamEvent::DIMENSIONCHANGE}};
};

TEST_F(StreamModelFixture, PublishingAppliesTheSettingsInOrderThenPublishesAndTakesSampleAccess) {
    auto s = settings(QStringLiteral("day@1@7@audio@1"), Stream::AUDIO, Stream::PUBLISH);
    // The values differ from one another, so a setting passed to the wrong call would show in the
    // log below.
    s->buffertime = 0.2;
    s->audioReliable = true;
    s->maxPauseBufferTime = 3;
    s->volume = 0.8;
    s->audioSampleAccess = true;
    model->openStream(audioFMS, s);
    auto stream = model->getStream(s->streamId);
    ASSERT_NE(stream, nullptr);
    // Buffering, reliability and volume are set before the stream is published, and sample access
    // is requested only after it.
    EXPECT_EQ(fake(stream).calls,
              (QStringList{"bufferTime:0.2", "audioReliable:1", "videoReliable:0", "maxPauseBufferTime:3",
                           "volume:0.8", "publish:day@1@7@audio@1:live", "audioSampleAccess:1"}));
    // A published stream has the plain state "publish" until a device is attached; attaching the
    // microphone turns it into "audio_publish".
    EXPECT_EQ(stream->workingOn, QStringLiteral("publish"));
    ToneMicrophone mic;
    EXPECT_EQ(model->attachAudio(s->streamId, &mic), stream);
    EXPECT_EQ(stream->workingOn, QStringLiteral("audio_publish"));
    EXPECT_EQ(fake(stream).microphone, &mic);
    EXPECT_EQ(model->attachAudio(QStringLiteral("unknown"), &mic), nullptr);
}

TEST_F(StreamModelFixture, TheFirstRefusedSettingEndsTheRest) {
    // A pointer to member names the refusal switch of the fake, so a single loop can cover the
    // four settings.
    struct Case {
        const char* name;
        bool FakeLiveStream::*refuse;
        QStringList expected;
    };
    const Case cases[] = {
        {"buffer time", &FakeLiveStream::refuseBufferTime, {"bufferTime:0"}},
        {"audio reliability", &FakeLiveStream::refuseAudioReliable, {"bufferTime:0", "audioReliable:0"}},
        {"video reliability",
         &FakeLiveStream::refuseVideoReliable,
         {"bufferTime:0", "audioReliable:0", "videoReliable:0"}},
        {"pause buffer",
         &FakeLiveStream::refuseMaxPauseBufferTime,
         {"bufferTime:0", "audioReliable:0", "videoReliable:0", "maxPauseBufferTime:0"}},
    };
    for (const Case& c : cases) {
        auto connection = std::make_shared<FakeMediaConnection>();
        // Built without the model. The constructor already asks the connection for a live stream,
        // so the last one in the list is this one and can be told to refuse before the settings
        // arrive.
        Stream stream(connection);
        connection->streams.last()->*c.refuse = true;
        stream.newSetting(settings(QStringLiteral("x"), Stream::AUDIO, Stream::PLAY));
        // The refused call itself is logged and then nothing more: neither the volume nor the play
        // call is reached.
        EXPECT_EQ(connection->streams.last()->calls, c.expected) << c.name;
    }
}

TEST_F(StreamModelFixture, PlayedNamesAndStatesByKind) {
    EXPECT_EQ(fake(open("a", Stream::AUDIO, Stream::PLAY)).calls.last(), QStringLiteral("play:a"));
    // A played stream gets its kind in the state at once, without an attach call.
    EXPECT_EQ(model->getStream("a")->workingOn, QStringLiteral("audio_play"));

    auto s = settings(QStringLiteral("v"), Stream::VIDEO, Stream::PLAY);
    // With isFlv off, the name is played and published with "mp4:" in front, while the model still
    // files the stream under the bare id.
    s->isFlv = false;
    model->openStream(audioFMS, s);
    EXPECT_EQ(fake(model->getStream("v")).calls.last(), QStringLiteral("play:mp4:v"));
    EXPECT_EQ(model->getStream("v")->workingOn, QStringLiteral("video_play"));

    auto p = settings(QStringLiteral("own"), Stream::VIDEO, Stream::PUBLISH);
    p->isFlv = false;
    p->profile = QStringLiteral("baseline");
    p->level = QStringLiteral("2.1");
    model->openStream(audioFMS, p);
    const QStringList calls = fake(model->getStream("own")).calls;
    // Taking two entries from the h264 call onward shows that profile and level are set directly
    // before publishing, with no other call in between.
    EXPECT_EQ(calls.mid(calls.indexOf("h264:baseline:2.1"), 2),
              (QStringList{"h264:baseline:2.1", "publish:mp4:own:live"}));
}

TEST_F(StreamModelFixture, AWorkingIdIsNotOpenedTwice) {
    auto first = open("a", Stream::AUDIO, Stream::PLAY);
    const int made = int(audioFMS->streams.size());
    // The second request asks to publish under an id that is already playing. It is dropped whole:
    // no new stream is made and the playing one keeps its state.
    model->openStream(audioFMS, settings("a", Stream::AUDIO, Stream::PUBLISH));
    EXPECT_EQ(model->getStream("a"), first);
    EXPECT_EQ(first->workingOn, QStringLiteral("audio_play"));
    EXPECT_EQ(int(audioFMS->streams.size()), made);
}

TEST_F(StreamModelFixture, NamesThatCouldChangeTheAddressOrTheLogAreRefusedWithAnErrorLine) {
    // One character over the limit. The accepted names further down include one of exactly the
    // limit, which fixes the boundary from both sides.
    const QString tooLong(StreamModel::kMaxStreamNameLength + 1, u'a');
    struct Refused {
        QString name;
        QString logged; // what the error line shows of it
    };
    const Refused refused[] = {{QString(), QString()},
                               {"../other", "../other"},
                               {"a..b", "a..b"},
                               {"a?b=1", "a?b=1"},
                               {"a#b", "a#b"},
                               {"a/b", "a/b"},
                               {"a b", "a b"},
                               {QString::fromUtf8("a\u3000b"), "a\\u3000b"},
                               {"a\tb", "a\\u0009b"},
                               {"a\nerror: forged", "a\\u000aerror: forged"},
                               {QString("a") + QChar(0x7f), "a\\u007f"},
                               {tooLong, tooLong.left(StreamModel::kMaxStreamNameLength)}};
    for (const Refused& r : refused) {
        test::LogCapture log;
        model->openStream(audioFMS, settings(r.name, Stream::BOTH, Stream::PLAY));
        EXPECT_EQ(model->getStream(r.name), nullptr) << r.name.toStdString();
        // Exactly one line is expected, which also shows that the line break in one of the names
        // did not split the message.
        ASSERT_EQ(log.lines.size(), 1) << r.name.toStdString();
        EXPECT_TRUE(log.lines[0].startsWith("error:")) << log.lines[0].toStdString();
        EXPECT_TRUE(log.lines[0].endsWith("stream name refused: " + r.logged)) << log.lines[0].toStdString();
    }
    EXPECT_TRUE(audioFMS->streams.isEmpty()) << "nothing was made or played";

    // Everything else plays: the client's own ids, a server's screen-share name, other characters.
    const QString own = StreamUtil::getStreamId(QStringLiteral("1700000000000"), QStringLiteral("2001"), 7,
                                                QStringLiteral("audio"), QStringLiteral("1"), 9);
    // A single dot passes although two in a row are refused, and characters such as +, :, % and
    // Chinese letters are accepted. Each name must reach the play call unchanged.
    for (const QString& good :
         {own, QStringLiteral("TalvorCam12.x-y_z"), QStringLiteral("会议7742@12@audio@1"),
          QStringLiteral("room:7+share(2)"), QStringLiteral("a.b"), QStringLiteral("50%"),
          QString(StreamModel::kMaxStreamNameLength, u'b')}) {
        EXPECT_NE(open(good, Stream::AUDIO, Stream::PLAY), nullptr) << good.toStdString();
        EXPECT_EQ(fake(model->getStream(good)).calls.last(), "play:" + good);
    }
}

TEST_F(StreamModelFixture, ClosedStreamsArePooledPerConnectionAndReusedOldestFirst) {
    auto a = open("a", Stream::AUDIO, Stream::PLAY);
    auto b = open("b", Stream::AUDIO, Stream::PLAY);
    // Leaves a volume on the stream that must not carry over when it is reused: after reopening it
    // has to be 1 and not 0.3.
    a->setVolume(0.3);
    model->closeStream("a");
    model->closeStream("b");
    EXPECT_EQ(model->getStream("a"), nullptr);
    EXPECT_TRUE(fake(a).calls.contains("close"));
    // A pooled stream is closed but not released, which is what allows it to be played again.
    EXPECT_FALSE(fake(a).released);
    EXPECT_EQ(model->pooledCount(), 2);

    auto onScreen = open("screen", Stream::BOTH, Stream::PLAY, screenFMS);
    EXPECT_NE(onScreen, a);
    EXPECT_NE(onScreen, b);
    EXPECT_EQ(screenFMS->streams.size(), 1) << "a stream of audioFMS is not used on screenFMS";

    // Stream a was closed before b, so it is taken first, and the pool shrinks from 2 to 1.
    auto again = open("c", Stream::AUDIO, Stream::PLAY);
    EXPECT_EQ(again, a) << "oldest first";
    EXPECT_DOUBLE_EQ(fake(again).volume(), 1) << "the new record's volume";
    EXPECT_EQ(fake(again).calls.last(), QStringLiteral("play:c"));
    EXPECT_EQ(model->pooledCount(), 1);
}

TEST_F(StreamModelFixture, CloseAllPoolsAllButPlayedVideoAndDetachesPublishedDevices) {
    ToneMicrophone mic;
    FakeCamera cam(QStringLiteral("Cam"), 0);
    open("own-audio", Stream::AUDIO, Stream::PUBLISH);
    model->attachAudio("own-audio", &mic);
    auto ownVideo = open("own-video", Stream::VIDEO, Stream::PUBLISH);
    model->attachCamera("own-video", &cam);
    auto teacher = open("teacher-video", Stream::VIDEO, Stream::PLAY);
    // Fetched beforehand, because the model gives null for this id after closeAll, and the pointer
    // keeps the stream readable.
    auto ownAudio = model->getStream("own-audio");

    model->closeAll();
    EXPECT_EQ(model->getStream("own-audio"), nullptr);
    EXPECT_EQ(model->getStream("own-video"), nullptr);
    EXPECT_EQ(model->getStream("teacher-video"), nullptr);
    // The two are the user's own published streams; the played video is not pooled.
    EXPECT_EQ(model->pooledCount(), 2);
    EXPECT_TRUE(fake(teacher).released) << "played video is released at once";
    EXPECT_EQ(fake(ownAudio).microphone, nullptr);
    EXPECT_EQ(fake(ownVideo).camera, nullptr);
    EXPECT_TRUE(fake(ownVideo).calls.contains("attachCamera:null"));
    // Detaching depends on the kind: the audio stream has lost its microphone above, and this one
    // just its camera.
    EXPECT_FALSE(fake(ownVideo).calls.contains("attachAudio:null")) << "a video stream loses its camera only";

    model->closeStream("own-audio"); // only logs
    // With true, the streams already in the pool are released as well, so the pool ends up empty.
    model->closeAll(true);
    EXPECT_EQ(model->pooledCount(), 0);
    EXPECT_TRUE(fake(ownAudio).released);
}

TEST_F(StreamModelFixture, OnIosAClosedStreamIsStoppedMutedAndKeptUnderItsId) {
    SystemModel::IS_IOS = true;
    auto a = open("a", Stream::AUDIO, Stream::PLAY);
    model->closeStream("a");
    // The stream stays filed under its id and not in the pool. Its state is null, so the id no
    // longer counts as working and can be opened again.
    EXPECT_EQ(model->getStream("a"), a);
    EXPECT_TRUE(a->workingOn.isNull());
    EXPECT_EQ(fake(a).calls.mid(fake(a).calls.size() - 2), (QStringList{"stopPlay", "volume:0"}));
    // The mute is written into the record too. Reopening brings a new record, which sets the
    // volume back to 1.
    EXPECT_DOUBLE_EQ(a->settingVO()->volume, 0);
    EXPECT_EQ(model->pooledCount(), 0);
    EXPECT_EQ(open("a", Stream::AUDIO, Stream::PLAY), a) << "reopened in place";
    // Reopening used the same live stream; a second one would make this 2.
    EXPECT_EQ(audioFMS->streams.size(), 1);
    EXPECT_DOUBLE_EQ(fake(a).volume(), 1);
}

TEST_F(StreamModelFixture, ResetClosesAndReleasesHeldAndPooledStreams) {
    // Declared before the stream pointer below, so the flags still exist if that stream is
    // destroyed at the end of the test.
    bool heldGone = false, pooledGone = false;
    open("held", Stream::AUDIO, Stream::PLAY);
    open("pooled", Stream::AUDIO, Stream::PLAY);
    auto held = model->getStream("held"); // kept to read it afterwards
    // The connection lists its streams in the order they were made, so index 1 is "pooled". The
    // test keeps no pointer to it, so the model's reset must let go of the last one for the flag
    // to turn true.
    audioFMS->streams[1]->destroyed = &pooledGone;
    model->closeStream("pooled");
    audioFMS->streams[0]->destroyed = &heldGone;

    model->reset();
    EXPECT_TRUE(fake(held).calls.contains("close"));
    EXPECT_TRUE(fake(held).released);
    // The listener has to be gone as well, or the released stream could still report to the model.
    EXPECT_FALSE(fake(held).statusListener);
    EXPECT_TRUE(pooledGone);
    EXPECT_EQ(model->getStream("held"), nullptr);
    EXPECT_EQ(model->pooledCount(), 0);
    EXPECT_EQ(open("held", Stream::AUDIO, Stream::PLAY)->workingOn, QStringLiteral("audio_play"))
        << "a fresh stream after reset";
}

TEST_F(StreamModelFixture, LiveSettingsReadTheirValueTexts) {
    struct Case {
        const char* property;
        const char* value;
        const char* expectedCall; // null: nothing is set
    };
    // Volume needs the whole text to be a number, so "0.5s" gives 0. Buffer time reads the leading
    // number, so "0.5s" gives 0.5 and "soon" gives 0. A property that is not known makes no call.
    const Case cases[] = {{"ns.volume", "0.5", "volume:0.5"},          {"ns.volume", "", "volume:0"},
                          {"ns.volume", "loud", "volume:0"},           {"ns.volume", "0.5s", "volume:0"},
                          {"ns.bufferTime", "0.5s", "bufferTime:0.5"}, {"ns.bufferTime", "2", "bufferTime:2"},
                          {"ns.bufferTime", "soon", "bufferTime:0"},   {"ns.other", "1", nullptr}};
    auto a = open("a", Stream::AUDIO, Stream::PLAY);
    for (const Case& c : cases) {
        // The rows share one stream, so its log is emptied to leave only the call of the current
        // row.
        fake(a).calls.clear();
        model->streamSetting("a", c.property, c.value);
        EXPECT_EQ(fake(a).calls, c.expectedCall ? QStringList{c.expectedCall} : QStringList{})
            << c.property << " " << c.value;
    }
    model->streamSetting("a", "ns.volume", "0.25");
    EXPECT_DOUBLE_EQ(a->settingVO()->volume, 0.25) << "kept in the record";
    {
        test::LogCapture log;
        model->streamSetting("a", "ns.bufferTime", "1.5");
        EXPECT_EQ(log.lines.filter(QStringLiteral("StreamModel 调语音 bufferTime=1.5")).size(), 1)
            << log.lines.join('\n').toStdString();
    }
    EXPECT_DOUBLE_EQ(a->settingVO()->buffertime, 1.5);
    model->streamSetting("unknown", "ns.volume", "1"); // only logs

    // The commands are bound only now, so the calls above reached the model directly and the event
    // below has to find its way through the command.
    LibBootstrapCommands::run(ctx.commands);
    fake(a).calls.clear();
    ctx.bus.dispatchEvent(NetStreamSettingEvent(NetStreamSettingEvent::CHANGE, "a", "ns.bufferTime", "0.1"));
    EXPECT_EQ(fake(a).calls, QStringList{"bufferTime:0.1"}) << "through the bound command";
}

TEST_F(StreamModelFixture, StreamFailuresAndPictureSizeChangesAreAnnouncedWithTheId) {
    auto a = open("a", Stream::VIDEO, Stream::PLAY);
    fake(a).emitStatus(QStringLiteral("NetStream.Failed"), "error");
    fake(a).emitStatus(QStringLiteral("NetStream.Play.Failed"), "error");
    fake(a).emitStatus(QStringLiteral("NetStream.Video.DimensionChange"));
    fake(a).emitStatus(QStringLiteral("NetStream.Play.Start"));
    fake(a).emitError(QStringLiteral("reset by peer"));
    // Five reports give four events: NetStream.Play.Start raises none, and the error reported last
    // counts as an ERROR like the failed statuses.
    EXPECT_EQ(events.types(), (QStringList{NetStreamEvent::ERROR, NetStreamEvent::ERROR,
                                           NetStreamEvent::DIMENSIONCHANGE, NetStreamEvent::ERROR}));
    for (const auto* e : events.all<NetStreamEvent>(NetStreamEvent::ERROR))
        EXPECT_EQ(e->id, QStringLiteral("a"));

    auto audio = open("b", Stream::AUDIO, Stream::PLAY);
    model->closeStream("b");
    events.clear();
    // The pointer above keeps the fake alive, so a status can still arrive after closing. It must
    // not be announced under an id that is no longer in use.
    fake(audio).emitStatus(QStringLiteral("NetStream.Failed"), "error");
    EXPECT_TRUE(events.events.empty()) << "a closed stream is not heard";
}

TEST_F(StreamModelFixture, PauseAndReceiveVideoReachTheHeldStream) {
    auto a = open("a", Stream::VIDEO, Stream::PLAY);
    fake(a).calls.clear();
    model->togglePause("a");
    EXPECT_TRUE(a->paused());
    EXPECT_EQ(a->workingOn, QStringLiteral("pause"));
    model->togglePause("a");
    // Resuming sets the plain state "play", not the "video_play" the stream had when it was
    // opened.
    EXPECT_EQ(a->workingOn, QStringLiteral("play"));
    model->receiveVideo("a", false);
    model->receiveVideo("nobody", true);
    model->togglePause("nobody");
    // The calls for "nobody" leave no entry here, so an unknown id does not fall back to a stream
    // that is held.
    EXPECT_EQ(fake(a).calls, (QStringList{"togglePause", "togglePause", "receiveVideo:0"}));
}

} // namespace
