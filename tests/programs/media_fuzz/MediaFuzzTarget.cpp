// Fuzz target of the media input that comes from a server: the RTMP chunk reader (with the AMF0 of
// every command and data message it assembles), AMF0 values, and the FLV audio and video tag
// decoders.
//
// The input is read as: one byte whose low two bits choose the part and whose other bits give the
// size of the pieces the rest is cut into, then the bytes. The tag decoders read the bytes as a
// sequence of tags, each a 16-bit big-endian length and its body, and decode them in order on one
// decoder, as a played stream does.
#include "platform/LogSink.h"
#include "platform/media/Amf0.h"
#include "platform/media/AudioTagDecoder.h"
#include "platform/media/RtmpChunkReader.h"
#include "platform/media/VideoTagDecoder.h"

#include <QByteArray>
#include <QVideoFrame>

#include <cstddef>
#include <cstdint>

extern "C" {
#include <libavutil/log.h>
}

using namespace vexa::platform::media;

namespace {

void quiet() {
    static const bool done = [] {
        av_log_set_level(AV_LOG_QUIET);
        vexa::platform::LogSink::setWriter([](const QString&) {});
        return true;
    }();
    (void)done;
}

void amf0(const QByteArray& data) {
    if (const auto values = Amf0::decodeAll(data)) (void)Amf0::encode(*values); // what was read writes back
    int pos = 0;
    while (pos < data.size()) {
        const int before = pos;
        if (!Amf0::read(data, pos) || pos <= before) break;
    }
}

void chunks(const QByteArray& data, int step) {
    RtmpChunkReader* self = nullptr;
    RtmpChunkReader reader([&self](const RtmpMessage& m) {
        switch (m.type) {
        case RtmpMessage::CommandAmf0:
        case RtmpMessage::DataAmf0:
            amf0(m.payload);
            break;
        case RtmpMessage::CommandAmf3:
        case RtmpMessage::DataAmf3:
            amf0(m.payload.mid(1));
            break;
        case RtmpMessage::Abort:
            if (m.payload.size() >= 4)
                self->abort((quint32(quint8(m.payload[0])) << 24) | (quint32(quint8(m.payload[1])) << 16) |
                            (quint32(quint8(m.payload[2])) << 8) | quint32(quint8(m.payload[3])));
            break;
        default:
            break;
        }
    });
    self = &reader;
    for (qsizetype at = 0; at < data.size() && !reader.failed(); at += step)
        reader.feed(data.mid(at, step));
}

template <typename Decode>
void tags(const QByteArray& data, Decode decode) {
    qsizetype at = 0;
    while (at + 2 <= data.size()) {
        const qsizetype length = (qsizetype(quint8(data[at])) << 8) | quint8(data[at + 1]);
        at += 2;
        decode(data.mid(at, length));
        at += length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quiet();
    if (size < 1) return 0;
    const int part = data[0] & 3;
    const int step = 1 + (data[0] >> 2);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (part) {
    case 0:
        chunks(bytes, step);
        break;
    case 1:
        amf0(bytes);
        break;
    case 2: {
        AudioTagDecoder decoder;
        tags(bytes, [&](const QByteArray& tag) {
            AudioTagDecoder::Output out;
            (void)decoder.decode(tag, out);
        });
        break;
    }
    default: {
        VideoTagDecoder decoder;
        tags(bytes, [&](const QByteArray& tag) {
            QList<QVideoFrame> frames;
            (void)decoder.decode(tag, frames);
        });
        break;
    }
    }
    return 0;
}
