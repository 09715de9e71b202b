/*
 * Decodes participant records from a byte stream into shared UserVO objects. A record carries no
 * field tags, so the reads must keep the wire order. A short buffer shows only in the reader's
 * failed state, which callers test before they use the result.
 */
#include "lib/service/parse/user/PackUserUtils.h"
#include "lib/service/parse/PackUtils.h"

namespace vexa::lib {

UserVOPtr PackUserUtils::onUserUnPack(ByteReader& in) {
    auto user = std::make_shared<UserVO>();
    user->roomId = in.readInt32();
    user->setLastRoomId(in.readInt32());
    user->userId = in.readInt32();
    user->role = in.readInt8();
    user->userName = UserVO::shownName(in.readUTF());
    user->nickName = UserVO::shownName(in.readUTF());
    const int fromType = in.readInt32();
    user->currentMarkNum = in.readInt32();
    user->mainTeacher = in.readInt8();
    in.skip(3);
    user->auth = in.readInt32();
    in.skip(4);
    // The server sends other values than 0 and 1 here; only 1 means on.
    user->isSpeakOn = in.readInt8() == 1;
    user->isVideoOn = in.readInt8() == 1;
    user->joinTime = PackUtils::readLong(in);
    // The client kind also becomes the system-wide one: only from a record read whole.
    if (in.ok()) user->setFromType(fromType);
    return user;
}

UserVOPtr PackUserUtils::onUserUnPackWithUid(ByteReader& in) {
    return onUserUnPack(in);
}

QList<UserVOPtr> PackUserUtils::unpackUserList(ByteReader& in) {
    const int count = in.readCount(USER_RECORD_MIN_BYTES);
    QList<UserVOPtr> users;
    users.reserve(count);
    // The reader is tested before each record, so a buffer that ends early stops the loop instead
    // of adding more records; the last one in the list is then incomplete and the caller must
    // discard the list.
    for (int i = 0; i < count && in.ok(); ++i)
        users.append(onUserUnPack(in));
    return users;
}

ByteWriter& PackUserUtils::onUserPack(const UserVO&, ByteWriter& out) {
    return out;
}

UserProfileVOPtr PackUserUtils::getUserProfileVo(const QJsonObject& obj) {
    auto profile = std::make_shared<UserProfileVO>();
    profile->decodeJson(obj);
    return profile;
}

} // namespace vexa::lib
