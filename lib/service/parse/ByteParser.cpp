/*
 * Writes the command header in the field order that BytePackBaseUtils::parseBase reads, then
 * appends the body.
 */
#include "lib/service/parse/ByteParser.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackCommandForwardType.h"

namespace vexa::lib {

QByteArray ByteParser::pack(FrameFields& fields, qint64 sendTime) {
    ByteWriter out;
    out.writeInt32(fields.userId);
    out.writeInt32(fields.roomId);
    out.writeLong(double(sendTime));
    out.writeInt8(fields.forwardType);
    if (fields.forwardType == PackCommandForwardType::FORWARD_SPECIFIC_USERS) {
        const QList<int> list = fields.forwardUserList.value_or(QList<int>());
        // The count precedes the ids: a list of 7 and 9 goes out as 2, 7, 9, twelve bytes.
        out.writeInt32(int(list.size()));
        for (int id : list)
            out.writeInt32(id);
    }
    out.writeBytes(fields.data);
    fields.data.clear();
    return out.take();
}

} // namespace vexa::lib
