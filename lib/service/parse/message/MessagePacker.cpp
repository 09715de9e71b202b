/*
 * Encodes the notice command and decodes incoming notices into events. Both directions treat
 * command 1 specially: packing needs the matching record class for it, and unpacking drops other
 * commands once the base header and its result code have been handled.
 */
#include "lib/service/parse/message/MessagePacker.h"
#include "lib/events/packer/message/PackMessageNotifyEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/message/PackMessageCmdIn_1.h"
#include "lib/service/parse/message/PackMessageType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

QByteArray MessagePacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    if (record.commandType == PackMessageType::NOTIFY) {
        const auto* notice = dynamic_cast<const PackMessageCmdIn_1*>(&record);
        // The cast fails when a record carries command 1 but is of another class; the empty array
        // returned then tells the caller there is no frame.
        if (!notice) {
            Logger::error(QStringLiteral("pack"),
                          QStringLiteral("MessagePacker pack >> command 1 without its type"));
            return {};
        }
        body.writeInt32(notice->type);
    }
    FrameFields fields = FrameFields::of(record, body.take());
    return ParseUtils::encode(fields);
}

void MessagePacker::unpack(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    if (in.failed()) return;
    const ByteBaseCommandData& base = *frame.baseCommandData;
    // Tested before the command number, so an error code is reported for commands this codec does
    // not decode as well.
    if (base.code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(base.code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base.code, frame.appModule,
                                       frame.commandType));
        return;
    }
    if (frame.commandType != PackMessageType::NOTIFY) return;
    PackMessageNotifyVO out;
    out.type = in.readInt32();
    out.msg = in.readUTF();
    out.timestamp = base.sendTime;
    // A notice cut short inside its type or text is dropped silently.
    if (in.ok())
        dispatch(PackMessageNotifyEvent(PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY, std::move(out)));
}

} // namespace vexa::lib
