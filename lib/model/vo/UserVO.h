#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace vexa::lib {

// One participant. Held by its participant object and shared with whoever reads it; changes are made
// in place.
class UserVO {
public:
    int order = 0;
    QString meetingId;
    int roomId = 0;
    int userId = 0;
    int role = 0;
    QString userName;
    QString nickName;
    double joinTime = 0;
    int auth = 0;
    bool isSpeakOn = false;
    bool isVideoOn = false;
    QList<int> hostIds;
    bool hideLeaderVideo = false;
    bool hideUserVideos = false;
    int lastVideoUserId = 0;
    bool isHandsUp = false;
    int handsTime = 0;
    int canRandom = 0;
    int currentMarkNum = 0;
    int mainTeacher = 0;
    QString firstName;

    int lastRoomId() const { return lastRoomId_; }
    // 0 never overwrites a known previous room; on a fresh record it means the main room.
    void setLastRoomId(int value);

    int fromType() const { return fromType_; }
    // Also becomes the system-wide client kind.
    void setFromType(int value);

    // Every bit of `bits` is set in `auth`.
    bool hasAuthByType(int bits) const { return (auth & bits) == bits; }

    // Copies the keys that name a field; values are converted to the field's type, other keys ignored.
    void readObject(const QVariantMap& obj);

    // A full copy of every field through the same rules as assigning them one by one (so a source
    // whose lastRoomId was never set keeps the stored previous room). Lists are copied, not shared.
    void copyFrom(const UserVO& other);

    // Names come from other participants through the server and are shown in one line (ticker,
    // chat, vote tips): longer ones are cut where they enter, ending in an ellipsis.
    static constexpr int MAX_NAME_LENGTH = 64;
    static QString shownName(const QString& name);
    void cutNames();

private:
    int lastRoomId_ = 0;
    int fromType_ = 0;
};

using UserVOPtr = std::shared_ptr<UserVO>;

} // namespace vexa::lib

// Carried in the teacher notice's value.
Q_DECLARE_METATYPE(vexa::lib::UserVOPtr)
