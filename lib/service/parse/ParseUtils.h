#pragma once

#include "lib/service/parse/FrameFields.h"

#include <QByteArray>
#include <functional>

namespace vexa::lib {

// Turns a codec's frame fields into a finished frame:
//   len int32 (payload bytes), magic int8, protocolType int8, appModule int16, commandType int16,
//   then the payload (ByteParser::pack).
class ParseUtils {
public:
    static constexpr int HEADER_BYTES = 10;

    // sendTime is taken now from the time source; the body buffer is emptied.
    static QByteArray encode(FrameFields& fields);
    static QByteArray encode(FrameFields& fields, qint64 sendTime);

    // Milliseconds since 1970-01-01 UTC for the base header; tests pin it. An empty function
    // restores the wall clock.
    static void setTimeSource(std::function<qint64()> source);
    static qint64 now();
};

} // namespace vexa::lib
