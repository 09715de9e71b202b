/*
 * Reads and writes the small room records that RoomPacker joins into larger bodies. Fields follow
 * one another without tags, so packRoomSetting and unpackRoomSetting must keep one order. The
 * pointer-returning readers always give back an object, even when the frame ended early, so the
 * caller checks in.ok() before relying on it.
 */
#include "lib/service/parse/room/PackRoomUtils.h"

namespace vexa::lib {

RoomVOPtr PackRoomUtils::unpackRoom(ByteReader& in) {
    auto room = std::make_shared<RoomVO>();
    room->roomId = in.readInt32();
    room->roomType = in.readInt8();
    room->roomName = in.readUTF();
    room->hosterId = unpackRoomHoster(in);
    return room;
}

// With both names empty the record takes 7 + 2 + 1 + 2 + 4 + 4 = 20 bytes, which is
// ROOM_SETTING_MIN_BYTES; a field added here changes that sum and packRoomSetting.
std::shared_ptr<RoomSettingVO> PackRoomUtils::unpackRoomSetting(ByteReader& in) {
    auto s = std::make_shared<RoomSettingVO>();
    s->isGrabMic = in.readBool();
    s->isRandomSelect = in.readBool();
    s->isCountdown = in.readBool();
    s->isVote = in.readBool();
    s->isBgMusic = in.readBool();
    s->onlyDeleteFiles = in.readBool();
    s->isVedioLive = in.readBool();
    s->liveStreamName = in.readUTF();
    s->isScreenShare = in.readBool();
    s->screenShareStreamName = in.readUTF();
    s->screenWidth = in.readInt32();
    s->screenHeight = in.readInt32();
    return s;
}

int PackRoomUtils::unpackRoomHoster(ByteReader& in) {
    return in.readInt32();
}

ByteWriter& PackRoomUtils::packRoomSetting(const RoomSettingVO& s, ByteWriter& out) {
    out.writeBool(s.isGrabMic);
    out.writeBool(s.isRandomSelect);
    out.writeBool(s.isCountdown);
    out.writeBool(s.isVote);
    out.writeBool(s.isBgMusic);
    out.writeBool(s.onlyDeleteFiles);
    out.writeBool(s.isVedioLive);
    out.writeUTF(s.liveStreamName);
    out.writeBool(s.isScreenShare);
    out.writeUTF(s.screenShareStreamName);
    out.writeInt32(s.screenWidth);
    out.writeInt32(s.screenHeight);
    return out;
}

ByteWriter& PackRoomUtils::packRoomHoster(int hostId, ByteWriter& out) {
    out.writeInt32(hostId);
    return out;
}

UserVOPtr PackRoomUtils::unpackShortUser(ByteReader& in, int roomId) {
    auto user = std::make_shared<UserVO>();
    user->roomId = roomId;
    user->userId = in.readInt32();
    user->role = in.readInt8();
    user->userName = UserVO::shownName(in.readUTF());
    user->nickName = UserVO::shownName(in.readUTF());
    const int fromType = in.readInt32();
    user->currentMarkNum = in.readInt32();
    user->mainTeacher = in.readInt8();
    // Held back until the whole record is read, so setFromType is not called with a value from a
    // frame that ended early.
    if (in.ok()) user->setFromType(fromType);
    return user;
}

} // namespace vexa::lib
