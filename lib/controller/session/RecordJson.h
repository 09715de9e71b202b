#pragma once

#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/meeting/PackMeetingObj.h"
#include "lib/service/parse/room/PackRoomOt_3.h"

#include <QJsonObject>
#include <QString>

namespace vexa::lib {

// Records of the join road as JSON text for its log lines. The meeting record never carries its
// login token here.
class RecordJson {
public:
    static QJsonObject user(const UserVO* user);
    static QJsonObject meeting(const MeetingVO* meeting);
    static QJsonObject room(const RoomVO* room);
    static QJsonObject meetingReply(const PackMeetingObj& reply);
    static QJsonObject initData(const PackRoomOt_3& data);
    static QString text(const QJsonObject& object);
};

} // namespace vexa::lib
