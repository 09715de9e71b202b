/*
 * Fills a participant's record either from a map of named values or from another record. Both
 * paths end in the same setters for the last room and the source type, which hold the rules for
 * those two fields. The source type is also written to a static of SystemModel, so whichever
 * record was set last decides it for the whole process.
 */
#include "lib/model/vo/UserVO.h"

#include "lib/model/SystemModel.h"

#include <functional>
#include <utility>

namespace vexa::lib {

// Zero means "no room given" and never erases a known room: 5 then 0 stays 5, while a record still
// at 0 falls back to room 1.
void UserVO::setLastRoomId(int value) {
    if (value == 0) {
        if (lastRoomId_ == 0) lastRoomId_ = 1;
        return;
    }
    lastRoomId_ = value;
}

// Lengths are UTF-16 units, and the result, ellipsis included, never exceeds the limit. With a
// limit of 10, an 11-unit name keeps 9 units plus the ellipsis, or 8 if the ninth opens a
// surrogate pair.
QString UserVO::shownName(const QString& name) {
    if (name.size() <= MAX_NAME_LENGTH) return name;
    qsizetype keep = MAX_NAME_LENGTH - 1;
    if (name.at(keep - 1).isHighSurrogate()) --keep; // never half a character
    return name.left(keep) + QChar(0x2026);
}

// Repeating this is harmless, since a shortened name already fits the limit.
void UserVO::cutNames() {
    userName = shownName(userName);
    nickName = shownName(nickName);
}

void UserVO::setFromType(int value) {
    fromType_ = value;
    SystemModel::fromType = value;
}

void UserVO::readObject(const QVariantMap& obj) {
    using Setter = std::function<void(UserVO&, const QVariant&)>;
    // Built once, on the first call. Entries run in table order, whatever the map holds, and map
    // keys without an entry are ignored.
    static const std::pair<const char*, Setter> setters[] = {
        {"order", [](UserVO& u, const QVariant& v) { u.order = v.toInt(); }},
        {"meetingId", [](UserVO& u, const QVariant& v) { u.meetingId = v.toString(); }},
        {"roomId", [](UserVO& u, const QVariant& v) { u.roomId = v.toInt(); }},
        {"lastRoomId", [](UserVO& u, const QVariant& v) { u.setLastRoomId(v.toInt()); }},
        {"userId", [](UserVO& u, const QVariant& v) { u.userId = v.toInt(); }},
        {"role", [](UserVO& u, const QVariant& v) { u.role = v.toInt(); }},
        {"userName", [](UserVO& u, const QVariant& v) { u.userName = shownName(v.toString()); }},
        {"nickName", [](UserVO& u, const QVariant& v) { u.nickName = shownName(v.toString()); }},
        {"joinTime", [](UserVO& u, const QVariant& v) { u.joinTime = v.toDouble(); }},
        {"auth", [](UserVO& u, const QVariant& v) { u.auth = v.toInt(); }},
        {"isSpeakOn", [](UserVO& u, const QVariant& v) { u.isSpeakOn = v.toBool(); }},
        {"isVideoOn", [](UserVO& u, const QVariant& v) { u.isVideoOn = v.toBool(); }},
        {"hostIds",
         [](UserVO& u, const QVariant& v) {
             // The incoming list replaces the old one; a value that converts to no list leaves it
             // empty.
             u.hostIds.clear();
             for (const QVariant& id : v.toList())
                 u.hostIds.append(id.toInt());
         }},
        {"hideLeaderVideo", [](UserVO& u, const QVariant& v) { u.hideLeaderVideo = v.toBool(); }},
        {"hideUserVideos", [](UserVO& u, const QVariant& v) { u.hideUserVideos = v.toBool(); }},
        {"lastVideoUserId", [](UserVO& u, const QVariant& v) { u.lastVideoUserId = v.toInt(); }},
        {"isHandsUp", [](UserVO& u, const QVariant& v) { u.isHandsUp = v.toBool(); }},
        {"handsTime", [](UserVO& u, const QVariant& v) { u.handsTime = v.toInt(); }},
        {"canRandom", [](UserVO& u, const QVariant& v) { u.canRandom = v.toInt(); }},
        {"fromType", [](UserVO& u, const QVariant& v) { u.setFromType(v.toInt()); }},
        {"currentMarkNum", [](UserVO& u, const QVariant& v) { u.currentMarkNum = v.toInt(); }},
        {"mainTeacher", [](UserVO& u, const QVariant& v) { u.mainTeacher = v.toInt(); }},
        {"firstName", [](UserVO& u, const QVariant& v) { u.firstName = v.toString(); }},
    };
    for (const auto& [key, set] : setters) {
        auto it = obj.constFind(QLatin1String(key));
        if (it != obj.constEnd()) set(*this, it.value());
    }
}

// The plain assignment would let a 0 in the other record wipe this one's last room, so the old
// value is put back first and the setter then decides. The source type goes through its setter to
// reach SystemModel as well. Names are copied as they stand, without shortening.
void UserVO::copyFrom(const UserVO& other) {
    if (&other == this) return;
    const int keptLastRoom = lastRoomId_;
    const int keptFromType = fromType_;
    *this = other;
    lastRoomId_ = keptLastRoom;
    fromType_ = keptFromType;
    setLastRoomId(other.lastRoomId_);
    setFromType(other.fromType_);
}

} // namespace vexa::lib
