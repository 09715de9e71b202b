/*
 * Rebuilds frames from a byte stream that may split them anywhere. feed() collects bytes and hands
 * each complete frame to cut(), which reads the 10-byte header, then the base header through
 * readHeader(), and keeps the rest of the payload as the body. Once a bad length is met the reader
 * stays broken and ignores further bytes.
 */
#include "support/classroom/ClassroomFrameReader.h"

#include "support/classroom/ClassroomBodyReader.h"
#include "support/classroom/ClassroomRequestDecoder.h"

namespace vexa::test {

ClassroomBaseHeader ClassroomFrameReader::readHeader(int protocolType, const QByteArray& payload) {
    ClassroomBaseHeader h;
    if (protocolType == 3) {
        h.ok = true;
        return h;
    }
    ClassroomBodyReader r(payload);
    if (protocolType == 1 || protocolType == 4) {
        h.isCommand = true;
        h.userId = r.i32();
        h.roomId = r.i32();
        h.sendTime = r.u64();
        h.forwardType = r.i8();
        if (h.forwardType == 4) {
            // Testing ok() in the loop ends it at the first read past the payload, however large
            // the count claims to be.
            const int count = r.i32();
            for (int i = 0; i < count && r.ok(); ++i)
                h.forwardUserList << r.i32();
        }
    } else {
        h.sendTime = r.u64();
        h.code = r.i32();
        h.text = r.utf();
        h.userId = r.i32();
    }
    h.ok = r.ok();
    h.size = h.ok ? r.pos() : 0;
    return h;
}

namespace {
ReceivedFrame cut(const QByteArray& whole) {
    ClassroomBodyReader r(whole);
    ReceivedFrame f;
    f.len = r.i32();
    f.magic = r.i8();
    f.protocolType = r.i8();
    f.appModule = r.i16();
    f.commandType = r.i16();
    f.whole = whole;
    f.payload = whole.mid(ClassroomFrameReader::HEADER_SIZE);
    f.header = ClassroomFrameReader::readHeader(f.protocolType, f.payload);
    f.body = f.header.ok ? f.payload.mid(f.header.size) : QByteArray();
    ClassroomRequestDecoder::decode(f);
    return f;
}
} // namespace

QList<ReceivedFrame> ClassroomFrameReader::feed(const QByteArray& bytes) {
    QList<ReceivedFrame> out;
    if (broken_) return out;
    buffer_.append(bytes);
    while (buffer_.size() >= HEADER_SIZE) {
        const qint32 len = qint32(quint32(ClassroomBodyReader(buffer_).u32()));
        if (len < 0 || len > maxFrame_) {
            broken_ = true;
            buffer_.clear();
            break;
        }
        // With 25 bytes held and a len of 10, the first 20 are cut and 5 wait for the next call.
        if (buffer_.size() < HEADER_SIZE + len) break;
        out << cut(buffer_.left(HEADER_SIZE + len));
        buffer_.remove(0, HEADER_SIZE + len);
    }
    return out;
}

ReceivedFrame ClassroomFrameReader::parse(const QByteArray& whole, bool* ok) {
    const bool sized = whole.size() >= HEADER_SIZE &&
                       qint64(qint32(ClassroomBodyReader(whole).u32())) == whole.size() - HEADER_SIZE;
    if (ok) *ok = sized;
    // The bytes are decoded even when the size is wrong, with 0 for numbers past the end, so
    // callers have to look at ok first.
    return cut(whole);
}

} // namespace vexa::test
