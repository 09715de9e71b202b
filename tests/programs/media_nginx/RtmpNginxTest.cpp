/*
 * Runs RtmpConnection and its live streams against a real nginx RTMP server, with ffmpeg as the
 * far end that publishes what the client plays or reads back what it publishes. The fixture starts
 * the server before a test body runs, while microphones, cameras and outputs are fakes that the
 * tests pump and measure. Listeners append status kinds to lists, and the tests wait on those
 * lists or on decoded sample counts by turning the Qt event loop. A test therefore connects, waits
 * for Succeeded, opens streams, and only then judges what ffmpeg or the recording output holds.
 */
#include "platform/ManualTimerService.h"
#include "platform/RealTimerService.h"
#include "platform/media/RtmpConnection.h"
#include "support/media/FakeMediaDevices.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"
#include "support/net/Ports.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoSink>

#include <cmath>

using namespace vexa::platform;
using namespace vexa::platform::media;
using namespace vexa::test;

namespace {

// Upper bound in milliseconds for one wait. A wait ends as soon as its condition holds, so only a
// failing test spends all of it.
constexpr int kWait = 15000;

// A named connection with what it and its streams said.
struct Client {
    // The listener captures this, so a Client has to stay where it was built. The default time-out
    // of 6 s is shorter than kWait, so a connect that times out reports its status before a test
    // stops waiting.
    Client(ITimerService& timers, IMediaDevices* devices, int timeoutMs = 6000)
        : connection(timers, devices, timeoutMs) {
        connection.setStatusListener([this](const ConnectionNotice& n) { notices.append(n.kind); });
    }
    // The listener keeps the raw pointer to the list, so the list has to outlive the stream. The
    // tests declare the list first, which makes it the later of the two to be destroyed.
    std::unique_ptr<ILiveStream> stream(QList<StreamStatus>* heard) {
        auto s = connection.createStream();
        s->setStatusListener([heard](const StreamNotice& n) { heard->append(n.kind); });
        return s;
    }
    // Searches the whole history, so a notice that came before the call counts too. Other kinds do
    // not end the wait early; they only stay in the list for later checks.
    bool waitFor(ConnectionStatus kind, int ms = kWait) {
        return QTest::qWaitFor([&] { return notices.contains(kind); }, ms);
    }
    RtmpConnection connection;
    QList<ConnectionStatus> notices;
};

class RtmpNginxTest : public testing::Test {
protected:
    // Both macros return from SetUp, and gtest then leaves out the test body, so a body can rely
    // on a running server.
    void SetUp() override {
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
    }
    // Feeds the tone microphone in 20 ms frames, faster than real time so the tests stay short.
    void pumpWhile(ToneMicrophone* mic, const std::function<bool()>& until, int ms = kWait) {
        // The timer is local, so pumping stops when the method returns. The predicate is evaluated
        // on the same event loop as the timer, so it needs no locking against the pump.
        QTimer pump;
        QObject::connect(&pump, &QTimer::timeout, [mic] { mic->pump(100); });
        pump.start(10);
        (void)QTest::qWaitFor(until, ms); // the caller checks what it waited for
    }
    // Turns off the silence threshold, voice detection and noise suppression, any of which could
    // hold back or weaken a steady tone. The settings are read, changed and written back so that
    // the other values keep their defaults.
    ToneMicrophone* plainMicrophone() {
        auto* mic = devices.addMicrophone("Tone");
        MicrophoneSettings s = mic->settings();
        s.silenceLevel = 0;
        s.enableVAD = false;
        s.noiseSuppressionLevel = 0;
        mic->setSettings(s);
        return mic;
    }

    // The members outlive the Client objects in the test bodies, which hold a reference to the
    // timers and a pointer to the devices.
    RealTimerService timers;
    NginxRtmpServer nginx;
    FakeMediaDevices devices;
    QTemporaryDir dir;
};

TEST_F(RtmpNginxTest, ConnectsToTheApplicationAndIsRefusedAnother) {
    Client good(timers, &devices), wrong(timers, &devices);
    good.connection.connect(nginx.uri("live"));
    wrong.connection.connect(nginx.uri("nosuchapp"));
    ASSERT_TRUE(good.waitFor(ConnectionStatus::Succeeded));
    EXPECT_TRUE(good.connection.connected());
    // Waits for any notice rather than for Rejected, so an unexpected kind shows up at once in the
    // next check instead of as a time-out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wrong.notices.isEmpty(); }, kWait));
    EXPECT_EQ(wrong.notices.first(), ConnectionStatus::Rejected);
    EXPECT_FALSE(wrong.connection.connected());
}

TEST_F(RtmpNginxTest, AClosedPortFailsWithoutWaitingForTheTimeOut) {
    const ClosedPort closed;
    ManualTimerService never; // the time-out cannot fire: only the refusal can end the attempt
    Client c(never, &devices);
    c.connection.connect(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closed.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.notices.isEmpty(); }, 1000));
    // Comparing the whole list also proves that the failure is reported exactly once.
    EXPECT_EQ(c.notices, QList<ConnectionStatus>{ConnectionStatus::Failed});
}

TEST_F(RtmpNginxTest, AServerThatNeverAnswersFailsAtTheConnectionTimeOut) {
    // The system completes the TCP handshake for a listening socket, but nothing here reads or
    // replies, so the RTMP handshake stays unanswered.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    // With 300 ms against a wait of 15 s, the connection's own time-out is what ends the attempt.
    Client c(timers, &devices, 300);
    c.connection.connect(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(silent.serverPort()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.notices.isEmpty(); }, kWait));
    EXPECT_EQ(c.notices, QList<ConnectionStatus>{ConnectionStatus::Failed});
    // A pending connection shows that the attempt got past TCP, which separates this case from the
    // refused port above.
    EXPECT_TRUE(silent.hasPendingConnections()) << "TCP was accepted";
}

TEST_F(RtmpNginxTest, PublishesAToneThatFfmpegReadsBackAsSpeexAt16kHz) {
    auto* mic = plainMicrophone();
    Client c(timers, &devices);
    c.connection.connect(nginx.uri());
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Succeeded));
    QList<StreamStatus> heard;
    auto stream = c.stream(&heard);
    stream->attachAudio(mic);
    stream->publish("tone", "live");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains(StreamStatus::PublishStart); }, kWait));

    const QString flv = dir.filePath("tone.flv");
    FfmpegTool reader;
    // The time-out is in microseconds, so ffmpeg gives up after 10 s without data, before the 15 s
    // wait ends. Copying without re-encoding leaves the client's own codec in the file for the
    // probe below.
    reader.start({"-rw_timeout", "10000000", "-i", nginx.uri() + "/tone", "-t", "3", "-c", "copy", flv});
    // The client sends from this event loop, so the loop must keep turning until ffmpeg has its
    // three seconds; blocking in finish() first would starve the reader.
    pumpWhile(mic, [&] { return !reader.running(); });
    ASSERT_TRUE(reader.finish()) << reader.output().toStdString();

    const auto audio = FfmpegTool::probe(flv, "a");
    EXPECT_EQ(audio.value("codec_name"), "speex");
    EXPECT_EQ(audio.value("sample_rate"), "16000");
    EXPECT_EQ(audio.value("channels"), "1");

    // And it is the tone: decoded by ffmpeg, well above silence.
    const QString raw = dir.filePath("tone.raw");
    FfmpegTool decode;
    decode.start({"-i", flv, "-f", "s16le", "-ac", "1", raw});
    ASSERT_TRUE(decode.finish()) << decode.output().toStdString();
    QFile f(raw);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pcm = f.readAll();
    // One second of 16-bit mono at 16 kHz is 32000 bytes, a third of what the reader was asked
    // for. It also guarantees samples for the division below.
    ASSERT_GT(pcm.size(), 16000 * 2);
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    double sum = 0;
    const qsizetype n = pcm.size() / 2;
    // Leaves out the first quarter, where the codec is still starting. For 3 s, n is 48000, the
    // sum runs from sample 12000, and 36000 squares are averaged; dividing the root by 32768 gives
    // a share of full scale.
    for (qsizetype i = n / 4; i < n; ++i)
        sum += double(s[i]) * s[i];
    EXPECT_GT(std::sqrt(sum / double(n - n / 4)) / 32768.0, 0.1);
}

// One ffmpeg encoding of the same tone and test picture. The encoder arguments go between the
// inputs and the output, and the sample rate also scales the amount of sound the test waits for.
struct FeedCase {
    const char* name;
    QStringList encoders;
    int sampleRate; // as decoded
};

class RtmpNginxPlayTest : public RtmpNginxTest, public testing::WithParamInterface<FeedCase> {};

TEST_P(RtmpNginxPlayTest, PlaysWhatFfmpegPublishesDecodingSoundAndPictures) {
    const FeedCase& fc = GetParam();
    FfmpegTool publisher;
    // Reading the inputs at their native rate makes ffmpeg behave like a live source, and 30 s of
    // material lasts beyond the 15 s play wait.
    publisher.start(QStringList{"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-f",
                                "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", "30"} +
                    fc.encoders + QStringList{"-f", "flv", nginx.uri() + "/feed"});

    Client c(timers, &devices);
    c.connection.connect(nginx.uri());
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Succeeded));
    QList<StreamStatus> heard;
    auto stream = c.stream(&heard);
    QVideoSink sink;
    int frames = 0;
    QSize shown;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
        ++frames;
        shown = f.size();
    });
    // Set before play() so that the first decoded picture is already counted.
    stream->setVideoSink(&sink);
    stream->play("feed");
    // One and a half seconds of sound, for example 66150 samples at 44100 Hz or 24000 at 16000 Hz.
    // That leaves about a second to measure once the loudness check has passed over the first
    // half.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frames >= 5 && stream->info().audioSamplesDecoded >= fc.sampleRate * 3 / 2; }, kWait))
        << fc.name << ": frames " << frames << ", samples " << stream->info().audioSamplesDecoded << "\n"
        << publisher.output().toStdString();
    EXPECT_TRUE(heard.contains(StreamStatus::PlayStart)) << fc.name;
    EXPECT_TRUE(heard.contains(StreamStatus::DimensionChange)) << fc.name;
    EXPECT_EQ(shown, QSize(320, 240)) << fc.name;
    ASSERT_EQ(devices.outputs.size(), 1);
    EXPECT_EQ(devices.outputs[0]->sampleRate(), fc.sampleRate) << fc.name;
    // Past the stream's first half second, where a codec's start and a late first packet on a busy
    // machine can leave it quiet.
    EXPECT_GT(devices.outputs[0]->rms(fc.sampleRate / 2), 0.05) << fc.name << ": the tone is heard";
}

// The cases pair two video encoders with four audio codecs at three sample rates. A key frame
// every 15 pictures is one per second at 15 pictures a second, so a player that joins late soon
// has something to decode. The case name becomes the test's suffix and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Codecs, RtmpNginxPlayTest,
    testing::Values(FeedCase{"h264_aac",
                             {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "15",
                              "-c:a", "aac", "-ar", "44100"},
                             44100},
                    FeedCase{"sorenson_speex",
                             {"-c:v", "flv", "-g", "15", "-c:a", "libspeex", "-ar", "16000", "-ac", "1"},
                             16000},
                    FeedCase{"sorenson_nellymoser",
                             {"-c:v", "flv", "-g", "15", "-c:a", "nellymoser", "-ar", "22050", "-ac", "1"},
                             22050},
                    FeedCase{"h264_mp3",
                             {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "15",
                              "-c:a", "libmp3lame", "-ar", "44100"},
                             44100}),
    [](const testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

TEST_F(RtmpNginxTest, OneNamedConnectionCarriesSeveralStreams) {
    auto* mic = plainMicrophone();
    FfmpegTool publisher;
    publisher.start({"-re", "-f", "lavfi", "-i", "sine=frequency=300:sample_rate=16000", "-t", "30", "-c:a",
                     "libspeex", "-ac", "1", "-f", "flv", nginx.uri() + "/teacher"});

    Client c(timers, &devices);
    c.connection.connect(nginx.uri());
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Succeeded));
    QList<StreamStatus> mineHeard, teacherHeard, echoHeard;
    auto mine = c.stream(&mineHeard);
    auto teacher = c.stream(&teacherHeard);
    // Plays the name that the first stream publishes, so sound travels to the server and back over
    // one connection.
    auto back = c.stream(&echoHeard);
    mine->attachAudio(mic);
    mine->publish("student", "live");
    teacher->play("teacher");
    back->play("student");
    // Half a second at 16 kHz from each player. The second player gets sound only while the
    // microphone is pumped, so both waits share this loop.
    pumpWhile(mic, [&] {
        return teacher->info().audioSamplesDecoded > 8000 && back->info().audioSamplesDecoded > 8000;
    });
    // Repeated as checks because pumpWhile() does not tell whether it ended by its condition or by
    // the time limit.
    EXPECT_GT(teacher->info().audioSamplesDecoded, 8000);
    EXPECT_GT(back->info().audioSamplesDecoded, 8000)
        << "our own publication, played back on the same connection";
    EXPECT_TRUE(mineHeard.contains(StreamStatus::PublishStart));
    EXPECT_TRUE(teacherHeard.contains(StreamStatus::PlayStart));
    // Stream statuses must reach the stream listeners only; the connection itself has nothing to
    // add after Succeeded.
    EXPECT_EQ(c.notices, QList<ConnectionStatus>{ConnectionStatus::Succeeded});
}

TEST_F(RtmpNginxTest, TheServerStoppingMidStreamClosesTheConnectionOnce) {
    FfmpegTool publisher;
    publisher.start({"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000", "-t", "30", "-c:a",
                     "libspeex", "-ac", "1", "-f", "flv", nginx.uri() + "/feed"});
    Client c(timers, &devices);
    c.connection.connect(nginx.uri());
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Succeeded));
    QList<StreamStatus> heard;
    auto stream = c.stream(&heard);
    stream->play("feed");
    // A tenth of a second of decoded sound proves that the stream is really running before the
    // server goes away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream->info().audioSamplesDecoded > 1600; }, kWait));

    nginx.stop();
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Closed));
    QCoreApplication::processEvents(); // a second notice would be queued by now
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(c.notices, (QList<ConnectionStatus>{ConnectionStatus::Succeeded, ConnectionStatus::Closed}));
    EXPECT_FALSE(c.connection.connected());
}

} // namespace

namespace {

struct CameraCase {
    const char* name;
    const char* profile; // empty: the default Sorenson encoding
    const char* codec;   // as ffprobe names it
};

class RtmpNginxCameraTest : public RtmpNginxTest, public testing::WithParamInterface<CameraCase> {};

TEST_P(RtmpNginxCameraTest, PublishesTheCameraThatFfmpegReadsBack) {
    const CameraCase& cc = GetParam();
    auto* camera = devices.addCamera("Front");
    camera->setMode(320, 240, 15, true);
    Client c(timers, &devices);
    c.connection.connect(nginx.uri());
    ASSERT_TRUE(c.waitFor(ConnectionStatus::Succeeded));
    QList<StreamStatus> heard;
    auto stream = c.stream(&heard);
    // Only a case with a profile selects H.264, and it does so before the camera is attached and
    // the stream published.
    if (*cc.profile) {
        ASSERT_TRUE(stream->setH264Settings(cc.profile, "3.1"));
    }
    stream->attachCamera(camera);
    stream->publish("cam", "live");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains(StreamStatus::PublishStart); }, kWait));

    const QString flv = dir.filePath("cam.flv");
    FfmpegTool reader;
    // Ends by itself after 20 pictures, or after 10 s without data. The stream is copied, so the
    // probe sees the codec and size the client sent.
    reader.start(
        {"-rw_timeout", "10000000", "-i", nginx.uri() + "/cam", "-frames:v", "20", "-c", "copy", flv});
    // Keeps the camera delivering and the client's loop turning while ffmpeg reads.
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [camera] { camera->pump(1); });
    pump.start(30);
    (void)QTest::qWaitFor([&] { return !reader.running(); }, kWait);
    pump.stop();
    ASSERT_TRUE(reader.finish()) << cc.name << reader.output().toStdString();

    const auto video = FfmpegTool::probe(flv, "v");
    EXPECT_EQ(video.value("codec_name"), cc.codec) << cc.name;
    EXPECT_EQ(video.value("width"), "320") << cc.name;
    EXPECT_EQ(video.value("height"), "240") << cc.name;
    EXPECT_GT(stream->info().videoPacketsSent, 0) << cc.name;
}

// The expected codec is what tells the two cases apart: an empty profile must give flv1, baseline
// must give h264.
INSTANTIATE_TEST_SUITE_P(Encoders, RtmpNginxCameraTest,
                         testing::Values(CameraCase{"sorenson", "", "flv1"},
                                         CameraCase{"h264", "baseline", "h264"}),
                         [](const testing::TestParamInfo<CameraCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
