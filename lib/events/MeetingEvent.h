#pragma once

#include "framework/Event.h"
#include "lib/model/vo/TopStatusVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The class mode and the lesson phase. A mode change is raised empty; the command bound to it
// writes the top bar's status and the own room into the very event before the top bar reads it,
// which is why those two fields can be written through a const event.
class MeetingEvent final : public fw::EventOf<MeetingEvent> {
public:
    static inline const QString MEETING_STATUS_CHANGE =
        QStringLiteral("com.talvor.events.meeting.MeetingEvent.meetingStatusChange");
    static inline const QString MEETING_MODE_CHANGE =
        QStringLiteral("com.talvor.events.meeting.MeetingEvent.meetingModeChange");

    explicit MeetingEvent(QString type, int value = 0)
        : EventOf(std::move(type))
        , value(value) {}

    int value = 0;
    mutable int roomId = 0;
    mutable TopStatusVOPtr statusvo;
};

} // namespace vexa::lib
