/*
 * Encodes room requests and decodes room frames into events. Going out, writeBody picks the layout
 * by commandType and pack wraps it with a fixed magic and protocol type. Coming in, unpack parses
 * the base header, reports a negative code as an error event, or hands the reader to the one
 * decoder for the command. The decoders share the reader's position, so their reads must follow
 * the wire order exactly. They return a result even after a failed read, and unpack tests in.ok()
 * before it dispatches.
 */
#include "lib/service/parse/room/RoomPacker.h"
#include "lib/events/packer/room/PackRoomChangeHostNotfyEvent.h"
#include "lib/events/packer/room/PackRoomChangeSettingEvent.h"
#include "lib/events/packer/room/PackRoomCreateRoomEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/file/PackFileUtils.h"
#include "lib/service/parse/room/PackRoomCmd_12.h"
#include "lib/service/parse/room/PackRoomCmd_15.h"
#include "lib/service/parse/room/PackRoomCmd_3.h"
#include "lib/service/parse/room/PackRoomCmd_4.h"
#include "lib/service/parse/room/PackRoomCmd_5.h"
#include "lib/service/parse/room/PackRoomType.h"
#include "lib/service/parse/room/PackRoomUtils.h"
#include "lib/service/parse/user/PackUserUtils.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

// Gives null when the record is of another class, which writeBody turns into a refusal instead of
// reading fields that are not there.
template <class R>
const R* as(const PackCmdInVO& record) {
    return dynamic_cast<const R*>(&record);
}

// False means that commandType and the record's class disagree; pack then sends nothing. The
// fields of each case go out in the order written here, whatever their order in the record.
bool writeBody(const PackCmdInVO& record, ByteWriter& out) {
    switch (record.commandType) {
    case PackRoomType::GET_CLASSROOM_INITIAL_DATA:
        if (const auto* r = as<PackRoomCmd_3>(record)) {
            out.writeInt32(r->targetRoomId);
            return true;
        }
        return false;
    case PackRoomType::GET_ROOM_LIST:
        if (const auto* r = as<PackRoomCmd_4>(record)) {
            out.writeInt32(r->start);
            out.writeInt32(r->end);
            return true;
        }
        return false;
    case PackRoomType::CHANGE_HOSTER:
        if (const auto* r = as<PackRoomCmd_5>(record)) {
            out.writeInt32(r->hostId);
            out.writeInt32(r->targetRoomId);
            return true;
        }
        return false;
    case PackRoomType::CREATE_ROOMS:
        if (const auto* r = as<PackRoomCmd_12>(record)) {
            out.writeInt8(r->mode);
            out.writeInt32(r->members);
            out.writeInt32(r->groups);
            return true;
        }
        return false;
    case PackRoomType::DELETE_CLASSROOM:
        if (const auto* r = as<PackRoomCmd_15>(record)) {
            out.writeInt32(r->targetRoomId);
            return true;
        }
        return false;
    default:
        return true; // 13, 14, 19, 20 and every other number: no body
    }
}

// Reads a counted file list. Only the initial room data follows each file with a room-id text, so
// withRoomIds must match the body being read, or the reader loses its place after the first file.
QList<FileVOPtr> readFiles(ByteReader& in, bool withRoomIds) {
    // The extra 2 bytes are the least a room-id text takes, when it is empty.
    const int minBytes = PackFileUtils::FILE_RECORD_MIN_BYTES + (withRoomIds ? 2 : 0);
    const int count = in.readCount(minBytes);
    QList<FileVOPtr> files;
    for (int i = 0; i < count && in.ok(); ++i) {
        FileVOPtr file = PackFileUtils::onFileUnPack(in);
        if (withRoomIds) file->roomIds = RoomPacker::roomIdsFromText(in.readUTF());
        files.append(std::move(file));
    }
    return files;
}

void logRoom(const QString& prefix, const RoomVO& room) {
    Logger::log(prefix + QStringLiteral(" room.hosterId=") + QString::number(room.hosterId) +
                QStringLiteral("roomId=") + QString::number(room.roomId));
}

} // namespace

// Splits a text in which a bar follows each id: "12|15|" splits into "12", "15" and an empty
// piece, and dropping the last one leaves 12 and 15.
QStringList RoomPacker::roomIdsFromText(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList pieces = text.split(QLatin1Char('|'));
    // The last piece goes whatever it holds, so "12|15" without the closing bar gives just 12.
    pieces.removeLast();
    return pieces;
}

QByteArray RoomPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    if (!writeBody(record, body)) {
        Logger::error(QStringLiteral("pack"),
                      QStringLiteral("RoomPacker pack >> commandType %1 with a record of another command")
                          .arg(record.commandType));
        return {};
    }
    FrameFields fields = FrameFields::of(record, body.take());
    // Room frames go out with these two values whatever the record holds, while PaintPacker keeps
    // the record's own.
    fields.magic = 8;
    fields.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    return ParseUtils::encode(fields);
}

// Reads the fullest description of one room. The focus ids land in the result itself and not in
// the RoomVO, unlike in the room list, and the setting's roomId is left at 0.
PackRoomOt_3 RoomPacker::initRoomData(ByteReader& in) {
    PackRoomOt_3 out;
    out.room = PackRoomUtils::unpackRoom(in);
    out.roomSetting = PackRoomUtils::unpackRoomSetting(in);
    out.currentTab = in.readInt8();
    out.musicId = in.readInt32();
    out.musicStatus = in.readInt8();
    out.musicVolume = in.readInt8();
    // document, media, draft: not the order of the room list
    out.focusDocument = in.readInt32();
    out.focusMedia = in.readInt32();
    out.focusDraft = in.readInt32();
    out.focusUserId = in.readInt32();
    out.files = readFiles(in, true);
    // Logged only after a complete read, since a short frame would leave ids that mean nothing.
    if (in.ok()) logRoom(QStringLiteral("RoomPacker initRoomData"), *out.room);
    return out;
}

namespace {
// A room as the room list and the regrouping carry it: the record, its settings, then the focus
// ids in the order document, draft, media (the initial data orders them differently).
std::pair<RoomVOPtr, std::shared_ptr<RoomSettingVO>> readListedRoom(ByteReader& in) {
    RoomVOPtr room = PackRoomUtils::unpackRoom(in);
    auto setting = PackRoomUtils::unpackRoomSetting(in);
    // unpackRoomSetting leaves roomId at 0 because the setting record has none; the room record
    // just before it supplies the id.
    setting->roomId = room->roomId;
    room->focusDocumentId = in.readInt32();
    room->focusDraftId = in.readInt32();
    room->focusMediaId = in.readInt32();
    return {std::move(room), std::move(setting)};
}
} // namespace

// Flattens the nested wire form: each room is followed by its own users, but all users end up in
// one list and are told apart by roomId. Two rooms with 3 and 2 users give 2 rooms, 2 settings and
// 5 users.
PackRoomOt_4 RoomPacker::getRoomList(ByteReader& in) {
    PackRoomOt_4 out;
    // The last 16 bytes are the three focus ids and the user count, 3 * 4 + 4, so a listed room
    // takes at least 11 + 20 + 16 = 47 bytes.
    constexpr int minRoomBytes =
        PackRoomUtils::ROOM_RECORD_MIN_BYTES + PackRoomUtils::ROOM_SETTING_MIN_BYTES + 16;
    const int rooms = in.readCount(minRoomBytes);
    for (int i = 0; i < rooms && in.ok(); ++i) {
        auto [room, setting] = readListedRoom(in);
        const int users = in.readCount(PackRoomUtils::SHORT_USER_MIN_BYTES);
        for (int u = 0; u < users && in.ok(); ++u)
            out.userList.append(PackRoomUtils::unpackShortUser(in, room->roomId));
        if (in.ok()) logRoom(QStringLiteral("RoomPacker getRoomList"), *room);
        // The moves come last because the user loop and the log line still need the room. Rooms
        // and settings are appended together, so equal indexes belong to the same room.
        out.roomList.append(std::move(room));
        out.roomSettingList.append(std::move(setting));
    }
    return out;
}

PackRoomOt_7 RoomPacker::changeSetting(ByteReader& in) {
    PackRoomOt_7 out;
    out.auth = in.readInt8();
    out.isOn = in.readBool();
    return out;
}

// Reads the rooms first, each with its files, then one mode and one user list for the whole
// layout. Users are not nested in their rooms here, and they come as PackUserUtils records instead
// of the short ones of getRoomList.
PackRoomOt_12 RoomPacker::readGroupData(ByteReader& in) {
    PackRoomOt_12 out;
    // Here the extra bytes are three focus ids, the navigation tab and the file count, 12 + 1 + 4
    // = 17, for a minimum of 48.
    constexpr int minRoomBytes =
        PackRoomUtils::ROOM_RECORD_MIN_BYTES + PackRoomUtils::ROOM_SETTING_MIN_BYTES + 17;
    const int rooms = in.readCount(minRoomBytes);
    for (int i = 0; i < rooms && in.ok(); ++i) {
        auto [room, setting] = readListedRoom(in);
        room->focusNavigationTab = in.readInt8();
        // Must precede the move of room, which empties the pointer. If a room id came twice, the
        // later file list would replace the earlier one.
        out.filesDic.insert(room->roomId, readFiles(in, false));
        out.roomList.append(std::move(room));
        out.roomSettings.append(std::move(setting));
    }
    out.mode = in.readInt8();
    out.userList = PackUserUtils::unpackUserList(in);
    return out;
}

// The navigation tab comes before the focus ids in this body, whereas readGroupData reads it after
// them. Document, draft, media is the order of the room list, with the focus user added.
PackRoomOt_15 RoomPacker::deleteRoom(ByteReader& in) {
    PackRoomOt_15 out;
    out.deleteRoomId = in.readInt32();
    out.mode = in.readInt8();
    // No room record is on the wire for the main room, so an empty RoomVO is made to hold the
    // focus fields.
    out.mainRoom = std::make_shared<RoomVO>();
    out.mainRoom->focusNavigationTab = in.readInt8();
    out.mainRoom->focusDocumentId = in.readInt32();
    out.mainRoom->focusDraftId = in.readInt32();
    out.mainRoom->focusMediaId = in.readInt32();
    out.mainRoom->focusUserId = in.readInt32();
    out.files = readFiles(in, false);
    out.userList = PackUserUtils::unpackUserList(in);
    return out;
}

// Two user records follow each other with nothing to mark them; position alone says that the old
// host is first.
PackRoomOt_16 RoomPacker::changeHosterNotify(ByteReader& in) {
    PackRoomOt_16 out;
    out.oldHoster = PackUserUtils::onUserUnPack(in);
    out.newHoster = PackUserUtils::onUserUnPack(in);
    return out;
}

// Reads a room and its setting without copying the room's id into the setting, as readListedRoom
// does.
PackRoomOt_21 RoomPacker::createRoom(ByteReader& in) {
    PackRoomOt_21 out;
    out.room = PackRoomUtils::unpackRoom(in);
    out.setting = PackRoomUtils::unpackRoomSetting(in);
    if (in.ok()) {
        const QString line = QStringLiteral(" createRoom room.hosterId=") +
                             QString::number(out.room->hosterId) + QStringLiteral("roomId=") +
                             QString::number(out.room->roomId);
        Logger::log_fc(QStringLiteral("user"), line);
        Logger::log(line);
    }
    return out;
}

void RoomPacker::unpack(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    // Only past this check is baseCommandData dereferenced; a frame with a broken header ends here
    // without an event.
    if (in.failed()) return;
    const int code = frame.baseCommandData->code;
    // With a negative code the body is left unread, and the error event names the module and
    // command it belongs to.
    if (code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, code, frame.appModule,
                                       frame.commandType));
        return;
    }
    // Each body is read whole before its event: a frame that ends early raises nothing.
    switch (frame.commandType) {
    case PackRoomType::GET_CLASSROOM_INITIAL_DATA: {
        auto out = initRoomData(in);
        if (in.ok())
            dispatch(PackRoomGetInitDataEvent(PackRoomGetInitDataEvent::GET_INIT_DATA, std::move(out)));
        break;
    }
    case PackRoomType::GET_ROOM_LIST: {
        auto out = getRoomList(in);
        if (in.ok())
            dispatch(PackRoomGetRoomListEvent(PackRoomGetRoomListEvent::GET_ROOM_LIST, std::move(out)));
        break;
    }
    case PackRoomType::CHNAGE_SEETING: {
        auto out = changeSetting(in);
        if (in.ok()) dispatch(PackRoomChangeSettingEvent(PackRoomChangeSettingEvent::CHANGE_SETTING, out));
        break;
    }
    case PackRoomType::QUICK_CREATE_CLASSROOM: {
        // Regrouping and deletion both raise a PackRoomEvent; the event type and the payload tell
        // them apart.
        auto out = readGroupData(in);
        if (in.ok()) dispatch(PackRoomEvent(PackRoomEvent::UPDATE, std::move(out)));
        break;
    }
    case PackRoomType::DELETE_CLASSROOM: {
        auto out = deleteRoom(in);
        if (in.ok()) dispatch(PackRoomEvent(PackRoomEvent::DELETE_ROOM, std::move(out)));
        break;
    }
    case PackRoomType::CHANGE_HOSTER_NOTIFY: {
        auto out = changeHosterNotify(in);
        if (in.ok())
            dispatch(PackRoomChangeHostNotfyEvent(PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY,
                                                  std::move(out)));
        break;
    }
    case PackRoomType::NEW_ROOM_NOTIFY: {
        auto out = createRoom(in);
        if (in.ok()) dispatch(PackRoomCreateRoomEvent(PackRoomCreateRoomEvent::CREATE_ROOM, std::move(out)));
        break;
    }
    default:
        break; // 14, 19 and every number without a layout
    }
}

} // namespace vexa::lib
