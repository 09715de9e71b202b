#pragma once

#include "platform/media/RtmpMessage.h"

#include <QHash>

#include <functional>

namespace vexa::platform::media {

// Reassembles incoming chunks into messages. Bytes may arrive in any split; every complete message
// goes to the handler in order. A malformed header or an oversized message puts the reader into
// the error state, after which it ignores input.
class RtmpChunkReader {
public:
    using Handler = std::function<void(const RtmpMessage&)>;

    explicit RtmpChunkReader(Handler handler)
        : handler_(std::move(handler)) {}

    void feed(const QByteArray& bytes);
    // Set Chunk Size from the peer takes effect for the chunks after it.
    void setChunkSize(quint32 size) { chunkSize_ = size; }
    quint32 chunkSize() const { return chunkSize_; }
    void abort(quint32 chunkStreamId);
    bool failed() const { return failed_; }
    QString error() const { return error_; }

    // Messages larger than this are refused: a peer could otherwise make us buffer without bound.
    static constexpr quint32 kMaxMessageSize = 8 * 1024 * 1024;

private:
    struct StreamState {
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
        bool extended = false;
        bool started = false;
        QByteArray partial;
    };
    bool step(); // one chunk, if complete
    void fail(const QString& why);

    Handler handler_;
    QByteArray buffer_;
    qsizetype offset_ = 0;
    quint32 chunkSize_ = 128;
    QHash<quint32, StreamState> streams_;
    bool failed_ = false;
    QString error_;
};

} // namespace vexa::platform::media
