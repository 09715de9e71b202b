/*
 * Translates between participant commands and wire frames. On the way out, the command number
 * selects a body layout, the record's class is checked against it, and the body is wrapped with
 * header fields and encoded. On the way in, the header is parsed first, a negative result code
 * ends the work with an error event, and otherwise the command number selects the reads. An event
 * is dispatched only after its whole body was read, so listeners never get a partly filled record.
 */
#include "lib/service/parse/user/UserPacker.h"
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/events/packer/user/PackUserSynVideoEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/user/PackUserCmd_1.h"
#include "lib/service/parse/user/PackUserCmd_15.h"
#include "lib/service/parse/user/PackUserCmd_16.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/service/parse/user/PackUserCmd_5.h"
#include "lib/service/parse/user/PackUserCmd_6.h"
#include "lib/service/parse/user/PackUserCmd_7.h"
#include "lib/service/parse/user/PackUserCmd_8.h"
#include "lib/service/parse/user/PackUserType.h"
#include "lib/service/parse/user/PackUserUtils.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

// Null when the record is of another class. The command number alone does not prove which fields
// exist, so each layout tests this pointer before it writes a byte.
template <class R>
const R* as(const PackCmdInVO& record) {
    return dynamic_cast<const R*>(&record);
}

// The body of one request; false when the record is not of its command's class.
bool writeBody(const PackCmdInVO& record, ByteWriter& out) {
    switch (record.commandType) {
    case PackUserType::USER_JOIN_ROOM:
        if (const auto* r = as<PackUserCmd_1>(record)) {
            out.writeInt32(r->joinUserId);
            out.writeInt32(r->joinRoomId);
            out.writeInt32(r->lastRoomId);
            return true;
        }
        return false;
    case PackUserType::USER_LEAVE_ROOM:
        if (const auto* r = as<PackUserCmd_2>(record)) {
            out.writeInt32(r->leaveUserId);
            out.writeInt32(r->leaveRoomId);
            return true;
        }
        return false;
    case PackUserType::USER_ROOM_USERS:
        if (const auto* r = as<PackUserCmd_5>(record)) {
            out.writeInt32(r->start);
            out.writeInt32(r->end);
            return true;
        }
        return false;
    case PackUserType::SYNC_SPEEK_ON:
        // The wire order is not the declaration order: PackUserCmd_6 declares isOn first, but the
        // target id goes out first. Reordering these writes to match the struct would change the
        // protocol.
        if (const auto* r = as<PackUserCmd_6>(record)) {
            out.writeInt32(r->targetUserId);
            out.writeBool(r->isOn);
            return true;
        }
        return false;
    case PackUserType::SYNC_USER_AUTH:
        if (const auto* r = as<PackUserCmd_7>(record)) {
            out.writeInt32(r->targetUserId);
            out.writeBool(r->isOn);
            out.writeInt32(r->auth);
            return true;
        }
        return false;
    case PackUserType::SYNC_VIDEO_ON:
        if (const auto* r = as<PackUserCmd_8>(record)) {
            out.writeInt32(r->targetUserId);
            out.writeBool(r->isOn);
            return true;
        }
        return false;
    case PackUserType::SYNC_USER_HANDS_UP:
        if (const auto* r = as<PackUserCmd_15>(record)) {
            out.writeInt32(r->roomId); // the header's room again
            out.writeInt32(r->handsUpUserId);
            out.writeBool(r->isHandsup);
            return true;
        }
        return false;
    case PackUserType::SET_FOCUS_USER:
        if (const auto* r = as<PackUserCmd_16>(record)) {
            out.writeInt32(r->targetRoomId);
            out.writeInt32(r->focusUserId);
            out.writeBool(r->isFocus);
            return true;
        }
        return false;
    // True rather than false, because false makes pack refuse the record. Command 9, for example,
    // goes out as a frame with nothing after the header.
    default:
        return true;
    }
}

} // namespace

QByteArray UserPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    // A mismatch returns before any frame is encoded. The empty array is a signal that
    // SocketService::callRemote ignores, so a refused request is logged here and never sent.
    if (!writeBody(record, body)) {
        Logger::error(QStringLiteral("pack"),
                      QStringLiteral("UserPacker pack >> commandType %1 with a record of another command")
                          .arg(record.commandType));
        return {};
    }
    // The two assignments below come after FrameFields::of, so they hold whatever it has filled
    // in.
    FrameFields fields = FrameFields::of(record, body.take());
    fields.magic = 8;
    fields.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    return ParseUtils::encode(fields);
}

void UserPacker::unpack(ByteUnPackData& frame) {
    // Must come first: the body reads below continue on the same reader, and baseCommandData is
    // dereferenced only once the reader is known not to have failed.
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    if (in.failed()) return;
    const ByteBaseCommandData& base = *frame.baseCommandData;
    // A refused reply is reported with its module and command, and its body is not read. Zero and
    // positive codes go on to the switch.
    if (base.code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(base.code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base.code, frame.appModule,
                                       frame.commandType));
        return;
    }
    switch (frame.commandType) {
    case PackUserType::USER_LEAVE_ROOM: {
        auto out = std::make_shared<PackUserOut_2>();
        out->userId = in.readInt32();
        out->roomId = in.readInt32();
        // One test after the last read covers both fields. A frame that ends after userId fails on
        // roomId and raises nothing, rather than announcing a departure from room 0.
        if (in.ok()) dispatch(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, out));
        break;
    }
    case PackUserType::USER_JOIN_NOTIFY: {
        PackUserOut_4 out;
        out.uservo = PackUserUtils::onUserUnPackWithUid(in);
        // Taken from the header, whereas the record just read has a roomId of its own.
        out.roomId = base.roomId;
        out.timestamp = base.sendTime;
        if (in.ok())
            dispatch(PackUserJoinRoomEvent(PackUserJoinRoomEvent::PACK_USER_JION_ROOM, std::move(out)));
        break;
    }
    case PackUserType::USER_ROOM_USERS: {
        PackUser0ut_5 out;
        // Here the room is part of the body and base.roomId is not used. If the list says three
        // users and the third record is cut short, the whole list is dropped, not just the last
        // user.
        out.roomId = in.readInt32();
        out.uservos = PackUserUtils::unpackUserList(in);
        if (in.ok())
            dispatch(PackUserGetRoomUsersEvent(PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
                                               std::move(out)));
        break;
    }
    case PackUserType::SYNC_USER_AUTH: {
        // The body has the same order as the request in writeBody: target, flag, right bit. It is
        // read straight into the event, with no record in between.
        PackUserSynAuthEvent event(PackUserSynAuthEvent::PACK_USER_SYN_AUTH);
        event.userId = in.readInt32();
        event.isOn = in.readBool();
        event.auth = in.readInt32();
        if (in.ok()) dispatch(event);
        break;
    }
    case PackUserType::SYNC_AUDIO_ON_NOTIFY: {
        // The request (6) sends only an id and a flag, but this notice (9) holds a whole
        // participant record, with the speaking state inside it. Video follows the same pattern
        // with 8 and 10.
        auto user = PackUserUtils::onUserUnPack(in);
        if (in.ok()) dispatch(PackUserSynAudioEvent(PackUserSynAudioEvent::PACK_USER_SYN_AUDIO, user));
        break;
    }
    case PackUserType::SYNC_VIDEO_ON_NOTIFY: {
        auto user = PackUserUtils::onUserUnPack(in);
        if (in.ok()) dispatch(PackUserSynVideoEvent(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, user));
        break;
    }
    case PackUserType::SYNC_USER_HANDS_UP: {
        // PackUserEvent carries the records of commands 2, 15 and 16 through one base type, so the
        // event type and the record class must be changed together.
        auto out = std::make_shared<PackUserOut_15>();
        out->roomId = in.readInt32();
        out->userId = in.readInt32();
        out->isHandsUp = in.readBool();
        if (in.ok()) dispatch(PackUserEvent(PackUserEvent::SYNC_USER_HANDS_UP, out));
        break;
    }
    case PackUserType::SET_FOCUS_USER: {
        auto out = std::make_shared<PackUserOut_16>();
        out->targetRoomId = in.readInt32();
        out->focusUserId = in.readInt32();
        out->isFocus = in.readBool();
        if (in.ok()) dispatch(PackUserEvent(PackUserEvent::SET_FOCUS_USER, out));
        break;
    }
    default:
        break; // 1, 6, 8 are the client's own requests; nothing else has a layout
    }
}

} // namespace vexa::lib
