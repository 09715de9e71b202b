/*
 * Decodes the base header in wire order straight from the frame's own reader, so the body is read
 * from where this stops.
 */
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteUtils.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackProtocolType.h"

namespace vexa::lib {

ByteUnPackData& BytePackBaseUtils::parseBase(ByteUnPackData& frame) {
    ByteReader& in = frame.packData;
    ByteBaseCommandData base;
    if (frame.protocolType == PackProtocolType::COMMAND_PROTOCOL) {
        base.userId = in.readInt32();
        base.roomId = in.readInt32();
        base.sendTime = ByteUtils::readLong(in);
        base.forwardType = in.readInt8();
        if (base.forwardType == PackCommandForwardType::FORWARD_SPECIFIC_USERS) {
            // Each id takes four bytes, so a count of 3 needs 12 bytes left, which also bounds the
            // reserve below.
            const int count = in.readCount(4);
            base.forwardUserList.reserve(count);
            for (int i = 0; i < count; ++i)
                base.forwardUserList.append(in.readInt32());
        }
    } else {
        base.sendTime = ByteUtils::readLong(in);
        base.code = in.readInt32();
        base.text = in.readUTF();
        base.userId = in.readInt32();
    }
    // Stored even when the reader has failed, with the unread fields at 0, so callers must check
    // packData.failed().
    frame.baseCommandData = std::move(base);
    return frame;
}

} // namespace vexa::lib
