/*
 * Reassembles frames from chunks that may split or join them at any byte. Each pass moves the
 * buffer into a local copy, cuts off whole frames, routes them one at a time and puts the
 * unfinished tail back. Two flags and a generation counter keep this correct when a handler feeds
 * in more bytes or clears the buffer in the middle of a pass.
 */
#include "lib/service/parse/ScPackUtils.h"
#include "lib/service/parse/ByteUnPackData.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/utils/Logger.h"
#include "platform/LogCategories.h"

#include <QtEndian>

namespace vexa::lib {

void ScPackUtils::clear() {
    buffer_.clear();
    // Tells a running decode loop that its local copy is out of date; emptying the buffer alone
    // would not reach that copy.
    ++generation_;
}

ScPackUtils::Result ScPackUtils::decodeByte(const QByteArray& chunk, SCPacker& router) {
    buffer_.append(chunk);
    if (decoding_) {
        // Re-entered from a handler: the running loop picks these bytes up behind its own.
        grewWhileDecoding_ = true;
        return Result::Ok;
    }
    decoding_ = true;
    Result result = Result::Ok;
    // Another pass is needed only when a handler added bytes, which may complete the tail just put
    // back.
    do {
        grewWhileDecoding_ = false;
        const quint64 generation = generation_;
        // Leaves the buffer empty, so whatever is in it after the pass arrived during the pass.
        const QByteArray work = std::exchange(buffer_, {});
        const auto* bytes = reinterpret_cast<const uchar*>(work.constData());
        qsizetype pos = 0;
        bool stale = false;
        while (work.size() - pos >= HEADER_BYTES) {
            const qint32 len = qFromBigEndian<qint32>(bytes + pos);
            // Checked before len is used: a len of -10 would pass the size test below and leave
            // pos where it was, looping on the same header.
            if (len < 0 || len > MAX_FRAME_LEN) {
                Logger::error(QStringLiteral("decode"),
                              QStringLiteral("decode >> bad frame length %1, stream dropped").arg(len));
                result = Result::Corrupt;
                stale = true;
                break;
            }
            if (work.size() - pos - HEADER_BYTES < len) break; // completed by a later chunk

            ByteUnPackData frame;
            frame.len = len;
            // Both header bytes are signed on the wire.
            frame.magic = int(qint8(bytes[pos + 4]));        // NOLINT(bugprone-signed-char-misuse)
            frame.protocolType = int(qint8(bytes[pos + 5])); // NOLINT(bugprone-signed-char-misuse)
            frame.appModule = int(qFromBigEndian<qint16>(bytes + pos + 6));
            frame.commandType = int(qFromBigEndian<qint16>(bytes + pos + 8));
            // Exactly len bytes, so a codec that reads too far fails in its own frame instead of
            // eating the next header.
            frame.packData = ByteReader(work.mid(pos + HEADER_BYTES, len));
            pos += HEADER_BYTES + len;

            // The module is replaced before routing because the router looks at nothing else.
            // Heartbeat answers also skip the trace.
            if (frame.protocolType == PackProtocolType::HEART_RESPONSE) {
                frame.appModule = PackModuleType::HEART_BEAT;
            } else if (platform::lcProtocolTrace().isDebugEnabled()) {
                Logger::trace(platform::lcProtocolTrace(),
                              QStringLiteral("decode >>") + PackModuleType::name(frame.appModule));
                Logger::trace(platform::lcProtocolTrace(),
                              QStringLiteral("decode >> appModule %1 commandType %2  type %3 len %4")
                                  .arg(frame.appModule)
                                  .arg(frame.commandType)
                                  .arg(frame.protocolType)
                                  .arg(len));
            }
            router.route(frame);
            if (generation != generation_) {
                // A new connection was opened meanwhile: what is left belongs to the old one.
                stale = true;
                break;
            }
        }
        if (stale) {
            // If the generation changed, the buffer holds bytes of the new connection and must be
            // kept.
            if (generation == generation_) buffer_.clear(); // corrupt: drop bytes that came re-entrantly
        } else {
            // The tail is older than bytes added by handlers, so it goes in front. With 22 bytes
            // and a first frame of len 5, 15 are consumed and 7 return here.
            buffer_.prepend(work.mid(pos));
        }
    } while (grewWhileDecoding_ && result == Result::Ok && buffer_.size() >= HEADER_BYTES);
    decoding_ = false;
    return result;
}

} // namespace vexa::lib
