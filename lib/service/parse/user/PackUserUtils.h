#pragma once

#include "lib/model/vo/UserProfileVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"

#include <QJsonObject>
#include <QList>

namespace vexa::lib {

// The participant record on the wire (also read by the room codec):
//   roomId int32, lastRoomId int32, userId int32, role int8, userName UTF, nickName UTF,
//   fromType int32, currentMarkNum int32, mainTeacher int8, 3 bytes skipped, auth int32,
//   4 bytes skipped, speaking int8, video int8, joinTime long.
class PackUserUtils {
public:
    // A participant record is at least this long (both names empty).
    static constexpr int USER_RECORD_MIN_BYTES = 47;

    // A new record; on a short buffer the reader fails and the record is incomplete.
    static UserVOPtr onUserUnPack(ByteReader& in);
    static UserVOPtr onUserUnPackWithUid(ByteReader& in);
    // An int32 count, then that many participant records.
    static QList<UserVOPtr> unpackUserList(ByteReader& in);
    // The client never writes a participant record: the buffer comes back unchanged.
    static ByteWriter& onUserPack(const UserVO& user, ByteWriter& out);
    static UserProfileVOPtr getUserProfileVo(const QJsonObject& obj);
};

} // namespace vexa::lib
