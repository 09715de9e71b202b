// Runs the media fuzz target on a bounded, reproducible set of inputs where no fuzzing engine is
// linked: valid inputs of each part (chunk streams, AMF0 values, Speex, AAC, Nellymoser, Sorenson and
// H.264 tags made by the client's own encoders) with random bytes changed, cut short or repeated,
// and whole random inputs.
//   media_fuzz_loop [iterations] [seed]
#include "platform/media/Amf0.h"
#include "platform/media/ICamera.h"
#include "platform/media/IMicrophone.h"
#include "platform/media/RtmpChunkWriter.h"
#include "platform/media/SpeexVoiceEncoder.h"
#include "platform/media/VideoTagEncoder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavutil/log.h>
}

// The entry point a fuzzing engine would call; here main calls it with inputs of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace vexa::platform::media;

namespace {

// The generator is passed by reference through all helpers, so each draw advances one sequence and
// a seed fixes all the choices.
QByteArray randomBytes(QRandomGenerator& rng, int n) {
    QByteArray b(n, '\0');
    for (auto& c : b)
        c = char(rng.bounded(256));
    return b;
}

// Writes the layout the target's tag reader expects: a big-endian 16-bit length, then the body. A
// 5-byte tag becomes 00 05 and its bytes. The length field can describe at most 65535 bytes.
QByteArray framed(const QList<QByteArray>& tags) {
    QByteArray out;
    for (const QByteArray& t : tags) {
        char length[2];
        qToBigEndian(quint16(t.size()), length);
        out.append(length, 2).append(t);
    }
    return out;
}

// The order matters: chunkSeed takes the entry at index 2, the metadata, for its data message. The
// string of 300 characters is there because its length does not fit in one byte.
QList<QByteArray> amf0Seeds() {
    QVariantMap info{
        {"code", "NetStream.Play.Start"}, {"level", "status"}, {"nested", QVariantMap{{"a", 1.5}}}};
    QByteArray metaData = Amf0::encode({QStringLiteral("onMetaData")});
    Amf0::writeEcmaArray(metaData, {{"width", 320.0}, {"duration", 0.0}, {"videocodecid", 7.0}});
    return {
        Amf0::encode({QStringLiteral("_result"), 1.0, QVariantMap{{"fmsVer", "FMS/3,5"}}, info}),
        Amf0::encode({QStringLiteral("onStatus"), 0.0, QVariant(), info}), metaData,
        Amf0::encode({QVariantList{true, QString(300, 'x'), QDateTime::fromMSecsSinceEpoch(1441708200000)}})};
}

// One continuous chunk stream from a single writer, with a command, data, audio and video, and at
// times a chunk size change or an abort.
QByteArray chunkSeed(QRandomGenerator& rng, const QList<QByteArray>& amf) {
    RtmpChunkWriter writer;
    QByteArray out;
    const auto message = [&](quint8 type, quint32 csid, quint32 streamId, const QByteArray& payload) {
        RtmpMessage m;
        m.chunkStreamId = csid;
        // About one message in eight is moved to the edge of the 24-bit timestamp field. A drawn
        // value of 15 gives exactly 0xffffff, from which RTMP uses the extended timestamp.
        m.timestamp = quint32(rng.bounded(100000)) + (rng.bounded(8) == 0 ? 0xfffff0u : 0u);
        m.type = type;
        m.streamId = streamId;
        m.payload = payload;
        out += writer.write(m);
    };
    message(RtmpMessage::CommandAmf0, 3, 0, amf.at(int(rng.bounded(amf.size()))));
    message(RtmpMessage::DataAmf0, 5, 1, amf.at(2));
    message(RtmpMessage::Audio, 4, 1, randomBytes(rng, int(rng.bounded(400))));
    if (rng.bounded(2)) {
        char size[4];
        // Between 1 and 5000, never 0. It comes ahead of the video message, so the new size is in
        // force for a payload of up to 999 bytes.
        qToBigEndian(quint32(1 + rng.bounded(5000)), size);
        message(RtmpMessage::SetChunkSize, 2, 0, QByteArray(size, 4));
    }
    message(RtmpMessage::Video, 6, 1, randomBytes(rng, int(rng.bounded(1000))));
    // Names chunk stream 6, the one the video used. The explicit length is needed because the
    // bytes begin with zeros.
    if (rng.bounded(3) == 0) message(RtmpMessage::Abort, 2, 0, QByteArray("\0\0\0\x06", 4));
    return out;
}

QList<QByteArray> audioSeeds() {
    SpeexVoiceEncoder speex;
    MicrophoneSettings plain;
    plain.enableVAD = false;
    speex.apply(plain);
    // A fifth of a second: 3200 samples in 6400 bytes.
    QByteArray tone(16000 / 5 * 2, '\0');
    auto* s = reinterpret_cast<qint16*>(tone.data());
    for (int i = 0; i < 16000 / 5; ++i)
        s[i] = qint16(10000 * std::sin(2 * M_PI * 440 * i / 16000.0));
    QList<QByteArray> out;
    for (const auto& p : speex.encode(tone))
        out << p.tag;
    // AAC: its configuration (LC, 16 kHz, mono) and then raw frames; Nellymoser; 16-bit PCM.
    out << QByteArray("\xaf\x00\x14\x08", 4) << QByteArray("\xaf\x01\x21\x10\x05", 5)
        << (QByteArray("\x6a") + QByteArray(64, '\x55')) << (QByteArray("\x3e") + QByteArray(320, '\x01'));
    return out;
}

QList<QByteArray> videoSeeds() {
    QList<QByteArray> out;
    CameraSettings settings;
    settings.keyFrameInterval = 4;
    // The empty profile gives the Sorenson tags and baseline the H.264 ones; main tells them apart
    // by the codec bits.
    for (const QString& profile : {QString(), QStringLiteral("baseline")}) {
        VideoTagEncoder encoder(profile, profile.isEmpty() ? QString() : QStringLiteral("3.1"));
        for (int n = 0; n < 6; ++n) {
            QVideoFrame f(
                QVideoFrameFormat(QSize(settings.width, settings.height), QVideoFrameFormat::Format_YUV420P));
            if (!f.map(QVideoFrame::WriteOnly)) continue;
            // The luma pattern shifts by 8 for each frame, so successive frames differ and there
            // is change to encode. Rows are addressed through bytesPerLine, which may be larger
            // than the width.
            for (int y = 0; y < settings.height; ++y)
                for (int x = 0; x < settings.width; ++x)
                    f.bits(0)[y * f.bytesPerLine(0) + x] = uchar((x + y + n * 8) & 0xff);
            // A chroma value of 128 is neutral grey. The plane height is rounded up so that an odd
            // picture height still covers its last row.
            for (int p = 1; p < 3; ++p)
                std::memset(f.bits(p), 128, size_t(f.bytesPerLine(p)) * size_t((settings.height + 1) / 2));
            f.unmap();
            for (const auto& packet : encoder.encode(f, settings, quint32(n * 66)))
                out << packet.tag;
        }
    }
    return out;
}

// Works on its own copy, so the seeds stay intact for later rounds. Offsets are drawn below the
// current size, which must therefore not be 0: a cut of 10 bytes leaves 0 to 9, and an empty
// result ends the edits.
QByteArray mutate(QRandomGenerator& rng, QByteArray b) {
    const int edits = 1 + int(rng.bounded(4));
    for (int i = 0; i < edits && !b.isEmpty(); ++i) {
        switch (rng.bounded(4)) {
        case 0:
            b[int(rng.bounded(quint32(b.size())))] = char(rng.bounded(256));
            break;
        case 1:
            b.truncate(int(rng.bounded(quint32(b.size()))));
            break;
        case 2:
            b.append(b.left(int(rng.bounded(quint32(b.size())))));
            break;
        default:
            b.insert(int(rng.bounded(quint32(b.size()))), randomBytes(rng, 1 + int(rng.bounded(8))));
        }
    }
    return b;
}

// Some tags of a decoder's seeds in order, one of them maybe changed: a stream with a fault in it.
QByteArray tagSequence(QRandomGenerator& rng, const QList<QByteArray>& seeds) {
    QList<QByteArray> chosen;
    const int start = int(rng.bounded(quint32(seeds.size())));
    const int count = 1 + int(rng.bounded(6));
    // Wraps around at the end of the list: with 10 seeds, start 8 and count 4, the tags 8, 9, 0
    // and 1 are taken.
    for (int i = 0; i < count; ++i)
        chosen << seeds.at((start + i) % seeds.size());
    if (rng.bounded(4) != 0) {
        const int which = int(rng.bounded(quint32(chosen.size())));
        // The change is made before framing, so the length still matches the altered body and the
        // tags after it are read from their proper start.
        chosen[which] = mutate(rng, chosen[which]);
    }
    // The configuration first, as a stream starts, most of the time.
    if (rng.bounded(3) != 0 && seeds.size() > 1) chosen.prepend(seeds.first());
    return framed(chosen);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    av_log_set_level(AV_LOG_QUIET);
    const int iterations = argc > 1 ? atoi(argv[1]) : 20000;
    const quint32 seed = argc > 2 ? quint32(strtoul(argv[2], nullptr, 10)) : 20240627u;
    QRandomGenerator rng(seed);
    const QList<QByteArray> amf = amf0Seeds();
    const QList<QByteArray> audio = audioSeeds();
    const QList<QByteArray> video = videoSeeds();
    // FLV keeps the codec in the low four bits of a video tag's first byte, and 7 is H.264: 0x17
    // is kept, 0x22 is not. The separate list lets tagSequence put an H.264 tag first, since the
    // full list begins with the tags of the other codec.
    QList<QByteArray> h264;
    for (const QByteArray& t : video)
        if (!t.isEmpty() && (quint8(t[0]) & 0x0f) == 7) h264 << t;
    // Four audio seeds are fixed bytes, so fewer than 5 means that Speex produced none. Equal
    // video counts mean that there are no tags of the other codec. Stopping here keeps a run
    // without real seeds from counting as a pass.
    if (audio.size() < 5 || h264.isEmpty() || video.size() == h264.size()) {
        std::printf("media fuzz loop: the encoders made no seeds\n");
        return 1;
    }
    for (int i = 0; i < iterations; ++i) {
        const int part = int(rng.bounded(4));
        // The first byte is built the way the target takes it apart: a draw of 5 with part 0 gives
        // 20, which is read as part 0 with pieces of 6 bytes.
        QByteArray input(1, char((rng.bounded(64) << 2) | quint32(part)));
        const bool random = rng.bounded(8) == 0;
        switch (part) {
        case 0:
            // Here the finished stream is changed, so chunk headers can be damaged as well as
            // payloads.
            input += random ? randomBytes(rng, int(rng.bounded(300))) : mutate(rng, chunkSeed(rng, amf));
            break;
        case 1:
            input += random ? randomBytes(rng, int(rng.bounded(100)))
                            : mutate(rng, amf.at(int(rng.bounded(quint32(amf.size())))));
            break;
        case 2:
            input += random ? randomBytes(rng, int(rng.bounded(300))) : tagSequence(rng, audio);
            break;
        default:
            // Half of the sequences are pure H.264. The others come from the full list, where one
            // decoder may meet both codecs in a row.
            input += random ? randomBytes(rng, int(rng.bounded(300)))
                            : tagSequence(rng, rng.bounded(2) ? h264 : video);
            break;
        }
        // The result is not looked at: a fault would end the process, so reaching the final line
        // means that all inputs went through.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("media fuzz loop: %d inputs, seed %u, no fault\n", iterations, seed);
    return 0;
}
