#pragma once

#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <memory>

namespace vexa::lib {

// The room record (roomId int32, roomType int8, roomName UTF, hosterId int32), the room setting
// record (seven bools, liveStreamName UTF, isScreenShare bool, screenShareStreamName UTF,
// screenWidth int32, screenHeight int32) and the short participant record of the room list.
class PackRoomUtils {
public:
    static constexpr int ROOM_RECORD_MIN_BYTES = 11;
    static constexpr int ROOM_SETTING_MIN_BYTES = 20;
    static constexpr int SHORT_USER_MIN_BYTES = 18;

    static RoomVOPtr unpackRoom(ByteReader& in);
    // roomId 0: the caller stamps it where the wire gives it.
    static std::shared_ptr<RoomSettingVO> unpackRoomSetting(ByteReader& in);
    static int unpackRoomHoster(ByteReader& in);
    static ByteWriter& packRoomSetting(const RoomSettingVO& setting, ByteWriter& out);
    static ByteWriter& packRoomHoster(int hostId, ByteWriter& out);
    // userId int32, role int8, userName UTF, nickName UTF, fromType int32, currentMarkNum int32,
    // mainTeacher int8; every other field keeps its default.
    static UserVOPtr unpackShortUser(ByteReader& in, int roomId);
};

} // namespace vexa::lib
