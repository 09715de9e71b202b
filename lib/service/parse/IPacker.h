#pragma once

#include "lib/service/parse/ByteUnPackData.h"
#include "lib/service/parse/PackCmdInVO.h"

#include <QByteArray>

namespace vexa::lib {

// The contract of every module codec (and of the router, SCPacker).
//
// pack(record): the finished frame of an outgoing packet record: build the body with a ByteWriter,
//   fill FrameFields from the record (which header values come from the record and which from the
//   codec is fixed per module) and return ParseUtils::encode(fields). A record the codec cannot
//   encode (a text longer than 65,535 UTF-8 bytes, a record of the wrong class) is refused: log a
//   line and return an empty array; the socket service never sends an empty frame.
//
// unpack(frame): decode one incoming frame and raise its events on the bus. Codecs other than the
//   heartbeat's first call BytePackBaseUtils::parseBase(frame); a base header code below 0 raises
//   PackErrorMessageEvent with that code, and nothing more is read. Otherwise read the body by
//   frame.commandType with frame.packData (see ByteReader) and check packData.failed() before
//   raising anything: a failed frame raises nothing, and the router logs and drops it.
class IPacker {
public:
    virtual ~IPacker() = default;
    virtual QByteArray pack(const PackCmdInVO& record) = 0;
    virtual void unpack(ByteUnPackData& frame) = 0;
};

} // namespace vexa::lib
