/*
 * Builds a finished frame from a codec's fields, stamping it with a send time from a replaceable
 * clock.
 */
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/ByteParser.h"
#include "lib/service/parse/ByteWriter.h"

#include <QDateTime>

namespace vexa::lib {

namespace {
// A function-local static is built at first use, so a caller running during static initialisation
// still finds it; it starts empty.
std::function<qint64()>& timeSource() {
    static std::function<qint64()> source;
    return source;
}
} // namespace

void ParseUtils::setTimeSource(std::function<qint64()> source) {
    timeSource() = std::move(source);
}

qint64 ParseUtils::now() {
    return timeSource() ? timeSource()() : QDateTime::currentMSecsSinceEpoch();
}

QByteArray ParseUtils::encode(FrameFields& fields) {
    return encode(fields, now());
}

QByteArray ParseUtils::encode(FrameFields& fields, qint64 sendTime) {
    // Packed before the header is written, since len counts the payload alone: 20 payload bytes
    // give len 20 in a 30-byte frame.
    const QByteArray payload = ByteParser::pack(fields, sendTime);
    ByteWriter out;
    out.writeInt32(int(payload.size()));
    out.writeInt8(fields.magic);
    out.writeInt8(fields.protocolType);
    out.writeInt16(fields.appModule);
    out.writeInt16(fields.commandType);
    out.writeBytes(payload);
    return out.take();
}

} // namespace vexa::lib
