/*
 * Turns paint records into frames for the server, and received paint frames into events. Going
 * out, pack lets writeBody choose a layout by commandType and encodes the body under the record's
 * header fields; a record of the wrong type yields an empty array. Coming in, unpack parses the
 * base header, turns a negative code into an error event, and otherwise decodes the body and
 * dispatches it only if the reader is still ok at the end. PaintPackerHelper handles the single
 * elements. base_ carries the current header into buildPaintCommand, so it has to be set before
 * that call.
 */
#include "lib/service/parse/paint/PaintPacker.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintGetObjsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/paint/PackPaintCmdIn_1.h"
#include "lib/service/parse/paint/PackPaintCmdIn_2.h"
#include "lib/service/parse/paint/PackPaintCmdIn_3.h"
#include "lib/service/parse/paint/PackPaintType.h"
#include "lib/service/parse/paint/PaintPackerHelper.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

// fileId and pageId of a page request, from either page-request record.
bool writePage(const PackCmdInVO& record, ByteWriter& out, bool withFrame) {
    // This record serves commands 2, 3 and 4, so withFrame decides whether its frame goes out: the
    // body is 8 bytes with it and 6 without.
    if (const auto* r = dynamic_cast<const PackPaintCmdIn_2*>(&record)) {
        out.writeInt32(r->fileId);
        out.writeInt16(r->pageId);
        if (withFrame) out.writeInt16(r->frame);
        return true;
    }
    // This record has no frame to give, so it matches only a request without one. Used for command
    // 3 or 4 it falls through to false, and pack refuses it.
    if (const auto* r = dynamic_cast<const PackPaintCmdIn_3*>(&record); r && !withFrame) {
        out.writeInt32(r->fileId);
        out.writeInt16(r->pageId);
        return true;
    }
    return false;
}

bool writeBody(const PackCmdInVO& record, ByteWriter& out) {
    switch (record.commandType) {
    case PackPaintType::DOC_PAINT_TOOL: {
        const auto* r = dynamic_cast<const PackPaintCmdIn_1*>(&record);
        if (!r) return false;
        out.writeInt32(r->fileId);
        out.writeInt16(r->pageId);
        out.writeInt16(r->frame);
        out.writeInt8(r->operation);
        // The count goes ahead of the elements because they vary in length with their tool;
        // buildPaintCommand reads this same order back.
        out.writeInt32(int(r->data.size()));
        for (const PackPaintVO& element : r->data)
            PaintPackerHelper::PaintPack(element, out);
        return true;
    }
    case PackPaintType::GET_DOC_PAINT_OBJECTS:
        return writePage(record, out, false);
    case PackPaintType::GET_DOC_PAINT_COMMANDS:
    case PackPaintType::CLEAR_DOC_PAINT:
        return writePage(record, out, true);
    default:
        return true;
    }
}

// The command base header in front of each stored command of a history.
ByteBaseCommandData readCommandHeader(ByteReader& in) {
    ByteBaseCommandData header;
    header.userId = in.readInt32();
    header.roomId = in.readInt32();
    header.sendTime = in.readLong();
    header.forwardType = in.readInt8();
    // The user list is on the wire only for this forward type. Reading a count for another type
    // would consume the first bytes of the command body that follows.
    if (header.forwardType == PackCommandForwardType::FORWARD_SPECIFIC_USERS) {
        const int count = in.readCount(4);
        for (int i = 0; i < count; ++i)
            header.forwardUserList.append(in.readInt32());
    }
    return header;
}

} // namespace

QByteArray PaintPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    // A failed writer is refused as well, so a partly written body is not encoded.
    if (!writeBody(record, body) || body.failed()) {
        Logger::error(
            QStringLiteral("pack"),
            QStringLiteral("PaintPacker pack >> commandType %1 refused: the record does not carry its layout")
                .arg(record.commandType));
        return {};
    }
    FrameFields fields = FrameFields::of(record, body.take());
    return ParseUtils::encode(fields);
}

PackPaintWithCommandVO PaintPacker::buildPaintCommand(ByteReader& in) {
    PackPaintWithCommandVO command;
    // The command body holds no room, so it comes from base_: the live frame's header or, in a
    // history, the header read just before this command.
    command.roomId = base_ ? base_->roomId : 0;
    command.fileId = in.readInt32();
    command.pageId = in.readInt16();
    command.frame = in.readInt16();
    command.operation = in.readInt8();
    const int count = in.readCount(PaintPackerHelper::MIN_ELEMENT_BYTES);
    for (int i = 0; i < count && in.ok(); ++i) {
        PackPaintVO element = PaintPackerHelper::PaintUnPack(in);
        // The element record carries neither file nor page, so the command's are copied in. The
        // element's own roomId stays 0.
        element.fileId = command.fileId;
        element.pageId = command.pageId;
        command.paints.append(std::move(element));
    }
    return command;
}

void PaintPacker::unpack(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    // A frame whose header could not be parsed is dropped here, before base_ is dereferenced, and
    // raises no event.
    if (in.failed()) return;
    base_ = frame.baseCommandData;
    if (base_->code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(base_->code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base_->code,
                                       frame.appModule, frame.commandType));
        return;
    }
    switch (frame.commandType) {
    case PackPaintType::DOC_PAINT_TOOL: {
        PackPaintCmdOut_1 out;
        out.sender = base_->userId;
        out.paintWithCommand = buildPaintCommand(in);
        if (in.ok()) dispatch(PackPaintLiveEvent(PackPaintLiveEvent::PACK_PAINT_LIVE, std::move(out)));
        break;
    }
    case PackPaintType::GET_DOC_PAINT_OBJECTS: {
        PackPaintCmdOut_2 out;
        out.roomId = base_->roomId;
        out.fileId = in.readInt32();
        out.pageId = in.readInt16();
        const int count = in.readCount(PaintPackerHelper::MIN_ELEMENT_BYTES);
        for (int i = 0; i < count && in.ok(); ++i) {
            PackPaintVO element = PaintPackerHelper::PaintUnPack(in);
            element.fileId = out.fileId;
            element.pageId = out.pageId;
            out.paints.append(std::move(element));
        }
        if (in.ok())
            dispatch(PackPaintGetObjsEvent(PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS, std::move(out)));
        break;
    }
    case PackPaintType::GET_DOC_PAINT_COMMANDS: {
        PackPaintCmdOut_3 out;
        out.fileId = in.readInt32();
        out.pageId = in.readInt16();
        // each stored command takes at least a 17-byte header and a 13-byte empty command body
        const int count = in.readCount(17 + 13);
        for (int i = 0; i < count && in.ok(); ++i) {
            // Must run before buildPaintCommand: it moves the reader past the stored header and
            // supplies the room for that command.
            base_ = readCommandHeader(in);
            out.commands.append(buildPaintCommand(in));
        }
        // After the loop base_ is the last stored header, so stored rooms 7 and then 9 give 9.
        // With a count of 0 it is still the frame's own header.
        out.roomId = base_->roomId;
        if (in.ok())
            dispatch(PackPaintGetCmdsEvent(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS, std::move(out)));
        break;
    }
    case PackPaintType::CLEAR_DOC_PAINT: {
        PackPaintClearCmdOut out;
        // The request for this command also sends a frame number, but here just the file and page
        // are read.
        out.fileId = in.readInt32();
        out.pageId = in.readInt16();
        if (in.ok())
            dispatch(PackPaintGetClearEvent(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS, std::move(out)));
        break;
    }
    default:
        break;
    }
}

} // namespace vexa::lib
