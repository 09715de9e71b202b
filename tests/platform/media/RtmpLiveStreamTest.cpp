/*
 * Exercises live streams over a scripted RTMP peer with fake sound devices, in both directions.
 * SetUp opens the main connection; each stream then opens a session of its own, and the peer
 * records what arrives on all of them. Playing follows packets from the peer through the decoder
 * to a fake output, while publishing follows a fake microphone through the encoder to the peer.
 * Stream notices from all streams of a test share one list, in order of arrival. Scripts are set
 * after SetUp, so they do not see the main connection's connect command.
 */
#include "platform/RealTimerService.h"
#include "platform/media/RtmpConnection.h"
#include "platform/media/SpeexVoiceEncoder.h"
#include "support/media/FakeMediaDevices.h"
#include "support/media/PlainMicrophone.h"
#include "support/media/ScriptedRtmpPeer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

using namespace vexa::platform;
using namespace vexa::platform::media;
using vexa::test::FakeMediaDevices;
using vexa::test::PeerClient;
using vexa::test::PeerMessage;
using vexa::test::ScriptedRtmpPeer;

namespace {

constexpr int kWait = 5000;

class RtmpLiveStreamTest : public testing::Test {
protected:
    void SetUp() override {
        connection.setStatusListener([this](const ConnectionNotice& n) { connectionNotices.append(n.kind); });
        connection.connect(peer.uri());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on
        // an open connection.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.connected(); }, kWait));
    }
    std::unique_ptr<ILiveStream> makeStream() {
        auto s = connection.createStream();
        s->setStatusListener([this](const StreamNotice& n) { streamNotices.append(n); });
        return s;
    }
    // Searches all notices so far, so a kind that has already arrived counts at once, whichever
    // stream it came from.
    bool waitForStatus(StreamStatus kind) {
        return QTest::qWaitFor(
            [&] {
                for (const auto& n : streamNotices)
                    if (n.kind == kind) return true;
                return false;
            },
            kWait);
    }
    // Commands are gathered from all sessions. The filter keeps those sent on message stream 1,
    // the one the scripts use for status and media.
    QList<PeerMessage> streamCommands(const QString& name) const {
        QList<PeerMessage> out;
        for (const auto& m : peer.commands(name))
            if (m.streamId == 1) out.append(m);
        return out;
    }

    RealTimerService timers;
    ScriptedRtmpPeer peer;
    FakeMediaDevices devices;
    // Declared after the timers, peer and devices, so it is destroyed before the objects it was
    // given.
    RtmpConnection connection{timers, &devices, 6000};
    QList<ConnectionStatus> connectionNotices;
    QList<StreamNotice> streamNotices;
};

TEST_F(RtmpLiveStreamTest, PlaysOnASessionOfItsOwnAndSendsItsControls) {
    auto stream = makeStream();
    // Set before play, so the value has to be kept and sent when playing starts.
    stream->setBufferTime(0.5);
    QVariantMap meta;
    stream->setMetaDataListener([&](const QVariantMap& m) { meta = m; });
    peer.script = [](PeerClient* c, const PeerMessage& m) {
        if (m.command() != "play") return false;
        c->sendStatus(1, "NetStream.Play.Start", "status", "Started playing");
        c->sendData(1, {"onMetaData", ScriptedRtmpPeer::object({{"width", 320.0}, {"duration", 0.0}})});
        return true;
    };
    stream->play("teacher_audio");
    ASSERT_TRUE(waitForStatus(StreamStatus::PlayStart));
    // One client is the main connection from SetUp, the other is this stream's session.
    EXPECT_EQ(peer.clients.size(), 2) << "the stream has a TCP connection of its own";

    const auto plays = streamCommands("play");
    ASSERT_EQ(plays.size(), 1);
    // Value 0 is the command name, 1 the transaction number and 2 the command object, so the first
    // real argument is value 3.
    EXPECT_EQ(plays[0].values.value(3).toString(), "teacher_audio");
    ASSERT_TRUE(QTest::qWaitFor([&] { return meta.value("width").toDouble() == 320; }, kWait));

    stream->pause();
    stream->resume();
    stream->receiveVideo(false);
    stream->setBufferTime(2);
    stream->close();
    // Commands on one TCP connection arrive in order, so once deleteStream is here the controls
    // sent before it have been recorded as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.commands("deleteStream").isEmpty(); }, kWait));

    const auto pauses = streamCommands("pause");
    ASSERT_EQ(pauses.size(), 2);
    EXPECT_EQ(pauses[0].values.value(3).toBool(), true);
    EXPECT_EQ(pauses[1].values.value(3).toBool(), false);
    ASSERT_EQ(streamCommands("receiveVideo").size(), 1);
    EXPECT_EQ(streamCommands("receiveVideo")[0].values.value(3).toBool(), false);
    EXPECT_EQ(streamCommands("closeStream").size(), 1);

    // Set Buffer Length: event 3, stream 1, then the time in ms; once at play, once on the change.
    QList<QByteArray> bufferLengths;
    for (const auto& m : peer.all())
        if (m.type == 4 && m.payload.startsWith(QByteArray("\x00\x03", 2)))
            bufferLengths << m.payload.toHex();
    // After the event and stream number, 0x1f4 is 500 ms for the 0.5 s set before play, and 0x7d0
    // is 2000 ms for the later 2 s.
    EXPECT_EQ(bufferLengths, (QList<QByteArray>{"000300000001000001f4", "0003000000010000"
                                                                        "07d0"}));
    EXPECT_TRUE(connection.connected()) << "closing a stream leaves its connection up";
    EXPECT_TRUE(connectionNotices == QList<ConnectionStatus>{ConnectionStatus::Succeeded});
}

TEST_F(RtmpLiveStreamTest, DecodesPlayedSpeexWithTheStreamAndGlobalVolumeApplied) {
    // The peer sends one second of a Speex tone on each of two streams.
    SpeexVoiceEncoder encoder;
    encoder.apply(vexa::test::plainMicrophone());
    // One second at 16000 samples a second, with two bytes to a sample.
    QByteArray tone(16000 * 2, '\0');
    auto* s = reinterpret_cast<qint16*>(tone.data());
    for (int i = 0; i < 16000; ++i)
        s[i] = qint16(12000 * std::sin(2 * M_PI * 440 * i / 16000.0));
    const auto packets = encoder.encode(tone);
    // A packet holds 20 ms, which is 320 samples, so 16000 samples give 50 packets.
    ASSERT_EQ(packets.size(), 50);
    peer.script = [&](PeerClient* c, const PeerMessage& m) {
        if (m.command() != "play") return false;
        c->sendStatus(1, "NetStream.Play.Start", "status", "");
        for (const auto& p : packets)
            c->sendMedia(8, 1, p.timestamp, p.tag);
        return true;
    };

    // The second arrives at once; a buffer time longer than that keeps all of it.
    auto full = makeStream();
    full->setBufferTime(2);
    full->play("a");
    // The first stream must be fully decoded before the global volume is lowered, or part of its
    // tone would be quieter and spoil the comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->info().audioSamplesDecoded >= 16000; }, kWait));

    devices.volume->setVolume(0.5);
    auto quiet = makeStream();
    quiet->setVolume(0.5);
    quiet->setBufferTime(2);
    quiet->play("b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet->info().audioSamplesDecoded >= 16000; }, kWait));
    // The volume goes back up before the second output is measured, so the test relies on it
    // having been applied by the time samples count as decoded.
    devices.volume->setVolume(1);

    ASSERT_EQ(devices.outputs.size(), 2);
    auto* loud = devices.outputs[0];
    auto* soft = devices.outputs[1];
    ASSERT_TRUE(QTest::qWaitFor([&] { return soft->frames() >= 16000; }, kWait));
    EXPECT_EQ(loud->sampleRate(), 16000);
    EXPECT_EQ(loud->channels(), 1);
    // Both outputs come from the same packets, so dividing the levels cancels whatever the codec
    // does to the tone.
    const double ratio = soft->rms(1600) / loud->rms(1600);
    EXPECT_NEAR(ratio, 0.25, 0.02) << "stream volume 0.5 times global volume 0.5";
    // Guards the ratio against near silence. A sine of amplitude 12000 out of 32768 has an RMS of
    // about 0.26, well above 0.1.
    EXPECT_GT(loud->rms(1600), 0.1) << "the tone came through";
}

TEST_F(RtmpLiveStreamTest, PublishesTheMicrophoneAsSpeexTagsOncePublishingStarted) {
    auto* mic = devices.addMicrophone("Tone");
    // A steady tone is what noise suppression and voice detection are there to drop.
    MicrophoneSettings plain = mic->settings();
    plain.enableVAD = false;
    plain.silenceLevel = 0;
    plain.noiseSuppressionLevel = 0;
    mic->setSettings(plain);
    auto stream = makeStream();
    stream->attachAudio(mic);
    stream->publish("me_audio", "live");
    ASSERT_TRUE(waitForStatus(StreamStatus::PublishStart));
    const auto publishes = streamCommands("publish");
    ASSERT_EQ(publishes.size(), 1);
    EXPECT_EQ(publishes[0].values.value(3).toString(), "me_audio");
    EXPECT_EQ(publishes[0].values.value(4).toString(), "live");

    // The stream must be listening before the microphone is pumped, or the first frames would be
    // lost and the time stamps below would not fit.
    ASSERT_EQ(mic->listenerCount(), 1);
    mic->pump(400);
    QList<PeerMessage> audio;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The peer returns its full record on each poll, so the list is rebuilt to avoid
            // counting packets twice.
            audio.clear();
            for (const auto& m : peer.all())
                if (m.type == 8) audio.append(m);
            return audio.size() >= 20;
        },
        kWait));
    for (int i = 0; i < audio.size(); ++i) {
        // The high half, 11, is Speex in an FLV audio tag; the low half, 0110, has the 16-bit flag
        // set and the stereo flag clear. The cast matters where char is signed, since 0xb6 would
        // then compare as -74.
        EXPECT_EQ(quint8(audio[i].payload.at(0)), 0xb6) << "Speex, 16-bit, mono";
        // Time stamps start at 0 when publishing starts: packet 3 carries 60.
        EXPECT_EQ(audio[i].timestamp, quint32(i * 20)) << "one 20 ms frame per packet";
        EXPECT_EQ(audio[i].streamId, 1u);
    }
    stream->attachAudio(nullptr);
    EXPECT_EQ(mic->listenerCount(), 0);
}

TEST_F(RtmpLiveStreamTest, AStreamWhoseSessionIsRefusedFailsAloneButALostOneClosesTheConnection) {
    int connects = 0;
    peer.script = [&](PeerClient* c, const PeerMessage& m) {
        // The counter goes up for connect commands alone, because the first test ends the
        // condition for others. The first stream's session is number 1 and is refused; the second
        // gets the usual answer.
        if (m.command() != "connect" || ++connects != 1) return false;
        c->sendError(m.values.value(1).toDouble(),
                     {QVariant(), ScriptedRtmpPeer::object({{"level", "error"},
                                                            {"code", "NetConnection.Connect.Rejected"},
                                                            {"description", "too many streams"}})});
        return true;
    };
    connects = 0;
    auto refused = makeStream();
    refused->play("x");
    ASSERT_TRUE(waitForStatus(StreamStatus::Failed));
    EXPECT_EQ(streamNotices.last().description, "too many streams");
    EXPECT_TRUE(connection.connected());

    auto lost = makeStream();
    lost->play("y");
    ASSERT_TRUE(waitForStatus(StreamStatus::PlayStart));
    // The newest client is the second stream's session. The main connection's own socket stays up,
    // yet losing this session must close the connection.
    peer.clients.last()->drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return connectionNotices.size() >= 2; }, kWait));
    // Lets a repeated Closed notice arrive, which the exact list below would reveal.
    QCoreApplication::processEvents();
    EXPECT_EQ(connectionNotices,
              (QList<ConnectionStatus>{ConnectionStatus::Succeeded, ConnectionStatus::Closed}));
    EXPECT_FALSE(connection.connected());
}

} // namespace
