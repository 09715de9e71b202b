#pragma once

#include "support/classroom/ClassroomBaseHeader.h"
#include "support/classroom/ReceivedFrame.h"

#include <QByteArray>
#include <QList>

namespace vexa::test {

// Cuts the bytes of one connection into frames (10-byte header, then len bytes) and decodes each
// frame's base header. A header whose len is negative or beyond maxFrame can never complete: the
// reader then drops what it holds and reports broken(), so the server can close that connection.
class ClassroomFrameReader {
public:
    static constexpr int HEADER_SIZE = 10;
    static constexpr int DEFAULT_MAX_FRAME = 16 * 1024 * 1024;

    explicit ClassroomFrameReader(int maxFrame = DEFAULT_MAX_FRAME)
        : maxFrame_(maxFrame) {}

    QList<ReceivedFrame> feed(const QByteArray& bytes);
    bool broken() const { return broken_; }
    int buffered() const { return int(buffer_.size()); }

    // The base header at the start of a payload: protocol types 1 and 4 carry the command header,
    // 3 none, every other type the response header.
    static ClassroomBaseHeader readHeader(int protocolType, const QByteArray& payload);
    // One whole frame (header and payload) read on its own; ok is false unless the bytes are exactly
    // one frame.
    static ReceivedFrame parse(const QByteArray& whole, bool* ok = nullptr);

private:
    QByteArray buffer_;
    int maxFrame_;
    bool broken_ = false;
};

} // namespace vexa::test
