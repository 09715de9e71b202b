/*
 * Serialises one message into a single byte array: a full format 0 header, then the payload cut at
 * chunkSize_, with a format 3 header before each further piece. The chunk size must match what the
 * receiver assumes, or it will look for headers in the wrong places.
 */
#include "platform/media/RtmpChunkWriter.h"

#include <QtEndian>

namespace vexa::platform::media {

// Ids 0 and 1 are the markers of the longer forms, so usable ids start at 2. Id 320 takes the last
// form: 320 - 64 = 256 is sent as low byte 0, high byte 1.
void RtmpChunkWriter::basicHeader(QByteArray& out, int fmt, quint32 csid) {
    if (csid >= 2 && csid <= 63) {
        out.append(char((fmt << 6) | csid));
    } else if (csid >= 64 && csid <= 319) {
        out.append(char(fmt << 6));
        out.append(char(csid - 64));
    } else {
        out.append(char((fmt << 6) | 1));
        out.append(char((csid - 64) & 0xff));
        out.append(char((csid - 64) >> 8));
    }
}

QByteArray RtmpChunkWriter::write(const RtmpMessage& m) const {
    QByteArray out;
    // 0xffffff in the 24-bit field means the real time follows in four bytes, so that exact value
    // needs the long form too.
    const bool extended = m.timestamp >= 0xffffff;
    const quint32 ts = extended ? 0xffffff : m.timestamp;
    const auto len = quint32(m.payload.size());
    out.reserve(int(len + 18 + len / chunkSize_ * 5));

    basicHeader(out, 0, m.chunkStreamId);
    char h[11];
    h[0] = char(ts >> 16);
    h[1] = char(ts >> 8);
    h[2] = char(ts);
    h[3] = char(len >> 16);
    h[4] = char(len >> 8);
    h[5] = char(len);
    h[6] = char(m.type);
    qToLittleEndian(m.streamId, h + 7);
    out.append(h, 11);
    char ext[4];
    qToBigEndian(m.timestamp, ext);
    if (extended) out.append(ext, 4);

    quint32 done = 0;
    // The exit test sits after the append, so an empty payload gives one header and no
    // continuation. 300 bytes at chunk size 128 give two continuation headers.
    for (;;) {
        const quint32 take = qMin(chunkSize_, len - done);
        out.append(m.payload.constData() + done, take);
        done += take;
        if (done >= len) break;
        basicHeader(out, 3, m.chunkStreamId);
        // The extended time is repeated in each continuation, as RtmpChunkReader expects after an
        // extended header.
        if (extended) out.append(ext, 4);
    }
    return out;
}

} // namespace vexa::platform::media
