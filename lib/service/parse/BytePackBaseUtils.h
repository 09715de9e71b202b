#pragma once

#include "lib/service/parse/ByteUnPackData.h"

namespace vexa::lib {

// Reads the base header at the start of a frame's payload into frame.baseCommandData and leaves the
// reader at the first byte of the body. Protocol type 1 selects the command header
// (userId int32, roomId int32, sendTime long, forwardType int8, and with forward type 4 a count and
// that many int32 ids); any other type the response header (sendTime long, code int32, text UTF,
// userId int32). A short header fails the frame's reader.
class BytePackBaseUtils {
public:
    static ByteUnPackData& parseBase(ByteUnPackData& frame);
};

} // namespace vexa::lib
