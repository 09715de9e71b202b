#pragma once

#include "framework/Event.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// The request to log in to the meeting (connects the socket and sends the login).
class PackMeetingToServerEvent final : public fw::Event {
public:
    static inline const QString CONNECT = QStringLiteral("PackMeetingToServerEvent.CONNECT");

    PackMeetingToServerEvent(QString type, UserVOPtr userVo, MeetingVOPtr meetingVo)
        : Event(std::move(type))
        , userVo(std::move(userVo))
        , meetingVo(std::move(meetingVo)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackMeetingToServerEvent>(*this);
    }

    UserVOPtr userVo;
    MeetingVOPtr meetingVo;
};

} // namespace vexa::lib
