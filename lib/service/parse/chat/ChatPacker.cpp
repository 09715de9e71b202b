/*
 * Translates chat messages between records and frames. The body carries no field tags, so the
 * write order in pack and the read order in decode have to stay the same: two user ids, nickname,
 * content, content type, and the time stamp as text. Incoming frames pass the base header and its
 * error code first, and end in either one chat event, one error event or nothing.
 */
#include "lib/service/parse/chat/ChatPacker.h"
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/chat/PackChatCmdIn_1.h"
#include "lib/service/parse/chat/PackChatType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

#include <cmath>

namespace vexa::lib {

QByteArray ChatPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    if (record.commandType == PackChatType::SEND_MESSAGE) {
        // The command number is a plain field and proves nothing about the record's class, hence
        // the checked cast.
        const auto* chat = dynamic_cast<const PackChatCmdIn_1*>(&record);
        if (!chat) {
            Logger::error(QStringLiteral("pack"),
                          QStringLiteral("ChatPacker pack >> command 1 without its record"));
            return {};
        }
        body.writeInt32(chat->userId);
        body.writeInt32(chat->toUserId);
        body.writeUTF(chat->nickName);
        body.writeUTF(chat->content);
        body.writeInt32(chat->contentType);
        // Whole milliseconds as digits alone: the receivers parse the text as a number.
        const double stamp = std::isfinite(chat->timeStamp) ? std::trunc(chat->timeStamp) : 0;
        // 1500.9 goes out as 1500, and a NaN or infinite stamp as 0.
        body.writeDecimalText(stamp);
        // One check after the last write covers both texts; a refused message yields no bytes at
        // all, not a shortened one.
        if (body.failed()) {
            Logger::error(QStringLiteral("pack"),
                          QStringLiteral("ChatPacker pack >> refused: a text is longer than 65535 bytes"));
            return {};
        }
    }
    FrameFields fields = FrameFields::of(record, body.take());
    return ParseUtils::encode(fields);
}

void ChatPacker::unpack(ByteUnPackData& frame) {
    // The returned message is dropped; listeners get it through the event.
    decode(frame);
}

std::optional<PackChatCmdOut_1> ChatPacker::decode(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    // Has to come before the base data is dereferenced, so a header that was cut short ends here.
    if (in.failed()) return std::nullopt;
    const ByteBaseCommandData& base = *frame.baseCommandData;
    // A negative code means the request failed: the body is left unread and the error event
    // carries the code with its module and command. Zero and positive codes go on to the body.
    if (base.code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(base.code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base.code, frame.appModule,
                                       frame.commandType));
        return std::nullopt;
    }
    PackChatCmdOut_1 out;
    out.userId = in.readInt32();
    out.toUserId = in.readInt32();
    // The event carries the name as shownName returns it, not the raw wire text.
    out.nickName = UserVO::shownName(in.readUTF());
    out.content = in.readUTF();
    out.contentType = in.readInt32();
    out.timeStamp = in.readDecimalText();
    // Tested before the dispatch, so listeners never see a message with fields missing from the
    // end.
    if (in.failed()) return std::nullopt;
    dispatch(PackChatEvent(PackChatEvent::PACK_CHAT_RECEIVE, out));
    return out;
}

} // namespace vexa::lib
