/*
 * Turns a byte stream into RTMP messages. feed appends to a buffer and runs step until a chunk is
 * incomplete or the reader has failed; step parses one chunk at offset_, adds its payload to the
 * partial message of its chunk stream and calls the handler when the length is reached. Headers
 * may leave out fields, so each chunk stream remembers its last values. Chunks of different
 * streams can interleave, as each stream has its own partial.
 */
#include "platform/media/RtmpChunkReader.h"

#include <QtEndian>

namespace vexa::platform::media {

namespace {
quint32 u24(const uchar* p) {
    return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | quint32(p[2]);
}
} // namespace

void RtmpChunkReader::feed(const QByteArray& bytes) {
    if (failed_) return;
    buffer_.append(bytes);
    while (!failed_ && step()) {
    }
    // Consumed bytes are cut off once per feed rather than once per chunk, which saves moving the
    // rest of the buffer each time.
    if (offset_ > 0) {
        buffer_.remove(0, offset_);
        offset_ = 0;
    }
}

// Drops only the collected payload; the remembered header fields stay, so later short headers on
// this chunk stream still resolve.
void RtmpChunkReader::abort(quint32 chunkStreamId) {
    auto it = streams_.find(chunkStreamId);
    if (it != streams_.end()) it->partial.clear();
}

void RtmpChunkReader::fail(const QString& why) {
    failed_ = true;
    error_ = why;
    buffer_.clear();
    offset_ = 0;
}

// Returns false both when more bytes are needed and on failure. In the first case offset_ and the
// remembered header are untouched, so the same chunk is parsed again from its first byte on the
// next feed.
bool RtmpChunkReader::step() {
    const auto* p = reinterpret_cast<const uchar*>(buffer_.constData()) + offset_;
    const qsizetype avail = buffer_.size() - offset_;
    if (avail < 1) return false;

    const int fmt = p[0] >> 6;
    quint32 csid = p[0] & 0x3f;
    qsizetype pos = 1;
    // Values 0 and 1 announce a longer id: 0 then 10 gives 74, and 1 then 5, 1 gives 64 + 5 + 256
    // = 325.
    if (csid == 0) {
        if (avail < 2) return false;
        csid = 64 + p[1];
        pos = 2;
    } else if (csid == 1) {
        if (avail < 3) return false;
        csid = 64 + p[1] + 256 * quint32(p[2]);
        pos = 3;
    }

    static constexpr int kHeaderSize[4] = {11, 7, 3, 0};
    if (avail < pos + kHeaderSize[fmt]) return false;

    StreamState& st = streams_[csid];
    if (fmt != 0 && !st.started) {
        fail(QStringLiteral("chunk stream %1 continues before it started").arg(csid));
        return false;
    }
    // What the header says, applied only once the whole chunk is here.
    quint32 tsField = 0, length = st.length, streamId = st.streamId;
    quint8 type = st.type;
    if (fmt <= 2) tsField = u24(p + pos);
    if (fmt <= 1) {
        length = u24(p + pos + 3);
        type = p[pos + 6];
    }
    if (fmt == 0) streamId = qFromLittleEndian<quint32>(p + pos + 7);
    pos += kHeaderSize[fmt];

    // A format 3 header has no timestamp field, so whether four extra bytes follow depends on the
    // previous header of this chunk stream.
    const bool extended = fmt <= 2 ? tsField == 0xffffff : st.extended;
    quint32 extendedValue = 0;
    if (extended) {
        if (avail < pos + 4) return false;
        extendedValue = qFromBigEndian<quint32>(p + pos);
        pos += 4;
    }
    if (length > kMaxMessageSize) {
        fail(QStringLiteral("message of %1 bytes refused").arg(length));
        return false;
    }

    const bool newMessage = st.partial.isEmpty();
    const quint32 have = newMessage ? 0 : quint32(st.partial.size());
    if (!newMessage && fmt <= 1 && length != st.length) {
        fail(QStringLiteral("message length changed mid-message"));
        return false;
    }
    // A 300-byte message at chunk size 128 arrives as 128, 128 and 44 bytes.
    const quint32 take = qMin(chunkSize_, length - have);
    if (avail < pos + qsizetype(take)) return false;

    // The chunk is complete: commit the header.
    if (fmt <= 2) {
        const quint32 value = extended ? extendedValue : tsField;
        if (fmt == 0) {
            st.timestamp = value;
            st.delta = 0;
        } else {
            st.delta = value;
            // A delta counts once per message, so a header in the middle of one does not advance
            // the time.
            if (newMessage) st.timestamp += value;
        }
    } else if (newMessage && st.started) {
        st.timestamp += st.delta;
    }
    st.extended = extended;
    st.length = length;
    st.type = type;
    st.streamId = streamId;
    st.started = true;

    st.partial.append(reinterpret_cast<const char*>(p + pos), take);
    offset_ += pos + take;

    if (quint32(st.partial.size()) >= st.length) {
        RtmpMessage msg;
        msg.chunkStreamId = csid;
        msg.timestamp = st.timestamp;
        msg.type = st.type;
        msg.streamId = st.streamId;
        msg.payload = std::move(st.partial);
        // Emptied explicitly, because an empty partial is what marks the next chunk as the start
        // of a new message.
        st.partial = QByteArray();
        // The chunk size changes for the very next chunk, so apply it before going on.
        if (msg.type == RtmpMessage::SetChunkSize && msg.payload.size() >= 4) {
            const quint32 size = qFromBigEndian<quint32>(msg.payload.constData()) & 0x7fffffff;
            if (size < 1) {
                fail(QStringLiteral("chunk size 0"));
                return false;
            }
            chunkSize_ = size;
        }
        handler_(msg);
    }
    return true;
}

} // namespace vexa::platform::media
