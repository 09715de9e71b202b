#pragma once

#include "lib/service/parse/FrameFields.h"

#include <QByteArray>

namespace vexa::lib {

// Builds a frame's payload: the command base header, then the body.
class ByteParser {
public:
    // Header: userId int32, roomId int32, sendTime long, forwardType int8; with forward type 4 only,
    // the list's count int32 (0 without a list) and its ids int32. The body is moved out of fields.
    static QByteArray pack(FrameFields& fields, qint64 sendTime);
};

} // namespace vexa::lib
