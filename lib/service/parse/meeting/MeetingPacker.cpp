/*
 * Turns a login record into a frame and incoming meeting frames into events. Packing writes a body
 * for the login alone, then builds the header from the record and overrides two of its values.
 * Unpacking reads the base header first, turns a negative result code into an error event, and
 * otherwise chooses by command number. Nothing is kept between calls.
 */
#include "lib/service/parse/meeting/MeetingPacker.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/parse/meeting/PackMeetingType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

// The fields carry no tags, so their order and widths are the format: moving or resizing one
// shifts everything after it for the receiver.
void writeLogin(ByteWriter& out, const UserVO& user, const MeetingVO& meeting) {
    out.writeInt32(user.userId);
    out.writeInt8(user.role);
    out.writeUTF(user.userName);
    out.writeUTF(user.nickName);
    out.writeInt32(user.fromType());
    out.writeInt32(user.currentMarkNum);
    out.writeInt8(user.mainTeacher);
    out.writeUTF(meeting.token);
    out.writeUTF(meeting.meetingId);
    out.writeUTF(meeting.meetingName);
    out.writeInt16(meeting.maxSeats);
    out.writeInt16(meeting.maxMembers);
    out.writeInt32(meeting.confMRoomId);
    out.writeInt32(meeting.confServerPort);
    out.writeUTF(meeting.confServerIp);
    out.writeDecimalText(meeting.meetingCreateTime);
    out.writeUTF(meeting.meetingStartTime);
    out.writeUTF(meeting.meetingEndTime);
    out.writeInt8(0); // reserved
    out.writeInt8(meeting.mode);
    out.writeInt32(meeting.orgId);
    out.writeInt32(meeting.courseId);
    out.writeInt32(meeting.topicId);
    out.writeInt32(meeting.auth);
}

} // namespace

// Returns an empty array when the login cannot be encoded, so the caller must check for that
// before sending.
QByteArray MeetingPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    if (record.commandType == PackMeetingType::USER_CONNECT) {
        const auto* login = dynamic_cast<const PackMeetingCmd_1*>(&record);
        // The command number alone does not prove the record's class, and either pointer may still
        // be null; both are dereferenced below.
        if (!login || !login->userVo || !login->meetingVo) {
            Logger::error(QStringLiteral("pack"),
                          QStringLiteral("pack >> meeting login without its records"));
            return {};
        }
        writeLogin(body, *login->userVo, *login->meetingVo);
        // One test after all the writes is enough because the writer remembers a failure. It has
        // to come before take() hands the body over.
        if (body.failed()) {
            Logger::error(QStringLiteral("pack"),
                          QStringLiteral("pack >> meeting login refused: a text is longer than 65535 bytes"));
            return {};
        }
    }
    FrameFields fields = FrameFields::of(record, body.take());
    // Set after FrameFields::of, which would otherwise leave the record's own values in the
    // header; the login's sender fills in neither.
    fields.magic = 0; // meeting frames always carry magic 0
    fields.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    return ParseUtils::encode(fields);
}

void MeetingPacker::unpack(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    // Must precede the use of baseCommandData, which is only relied on after the base header was
    // read whole.
    if (in.failed()) return;
    const ByteBaseCommandData& base = *frame.baseCommandData;
    // A negative code ends the decoding here: listeners get the code with its module and command,
    // and the body stays unread.
    if (base.code < 0) {
        Logger::error(QStringLiteral("unpack"), QString::number(base.code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base.code, frame.appModule,
                                       frame.commandType));
        return;
    }
    switch (frame.commandType) {
    case PackMeetingType::USER_CONNECT: {
        auto user = std::make_shared<UserVO>();
        user->roomId = in.readInt32();
        user->userId = in.readInt32();
        user->role = in.readInt8();
        user->userName = UserVO::shownName(in.readUTF());
        user->nickName = UserVO::shownName(in.readUTF());
        // Held in a local until the whole answer is known to be good, because applying it reaches
        // beyond this user object.
        const int fromType = in.readInt32();
        user->currentMarkNum = in.readInt32();
        user->mainTeacher = in.readInt8();
        PackMeetingObj obj;
        obj.mode = in.readInt8();
        obj.allowedSessionAuthority = in.readInt32();
        obj.currentClassMode = in.readInt8();
        obj.setting = in.readInt32();
        obj.currentSessionMode = in.readInt8();
        // Reads are not checked one by one; a short answer is caught here and raises no event, so
        // listeners never see a half-filled user.
        if (in.failed()) return;
        user->setFromType(fromType); // also the system-wide client kind: only from a whole answer
        obj.user = std::move(user);
        dispatch(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CONNECTED, std::move(obj)));
        break;
    }
    case PackMeetingType::MEETING_CLOSED:
        dispatch(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CLOSED));
        break;
    // The body is not read: both ids come from the base header.
    case PackMeetingType::USER_DISCONNECT: {
        PackMeetingObj obj;
        obj.roomId = base.roomId;
        obj.userId = base.userId;
        dispatch(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_DISCONNECT, std::move(obj)));
        break;
    }
    // Other command numbers are dropped without an event or a log line.
    default:
        break;
    }
}

} // namespace vexa::lib
