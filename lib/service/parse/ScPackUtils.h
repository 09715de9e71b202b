#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vexa::lib {

class SCPacker;

// Cuts the incoming byte stream into frames and hands each, in order, to the router. One buffer per
// client; it belongs to the current connection (the socket service clears it on every connect).
//
// The codecs run inside the loop, so a handler may call back into the socket service: decoding works
// on a local copy of the buffer, bytes that arrive re-entrantly are appended behind the ones being
// decoded, and a clear() during decoding stops the old bytes (a new connection never sees them).
class ScPackUtils {
public:
    static constexpr int HEADER_BYTES = 10;
    // A frame longer than this can only be a corrupt header: waiting for it would grow the buffer
    // without end.
    static constexpr qint32 MAX_FRAME_LEN = 16 * 1024 * 1024;

    enum class Result {
        Ok,
        // A header with a negative len or one above MAX_FRAME_LEN: the buffer has been dropped and
        // the stream cannot be trusted any more.
        Corrupt,
    };

    Result decodeByte(const QByteArray& chunk, SCPacker& router);
    void clear();
    qsizetype buffered() const { return buffer_.size(); }

private:
    QByteArray buffer_;
    quint64 generation_ = 0;
    bool decoding_ = false;
    bool grewWhileDecoding_ = false;
};

} // namespace vexa::lib
