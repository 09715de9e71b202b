#pragma once

#include "framework/Event.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// The request to log in to the meeting (connects the socket and sends the login).
class PackMeetingToServerEvent final : public fw::EventOf<PackMeetingToServerEvent> {
public:
    static inline const QString CONNECT = QStringLiteral("PackMeetingToServerEvent.CONNECT");

    PackMeetingToServerEvent(QString type, UserVOPtr userVo, MeetingVOPtr meetingVo)
        : EventOf(std::move(type))
        , userVo(std::move(userVo))
        , meetingVo(std::move(meetingVo)) {}

    UserVOPtr userVo;
    MeetingVOPtr meetingVo;
};

} // namespace vexa::lib
