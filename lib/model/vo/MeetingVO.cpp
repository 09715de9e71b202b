/*
 * Gives a new session a default window of 365 days from now, held as epoch-millisecond text.
 */
#include "lib/model/vo/MeetingVO.h"

#include <QDateTime>

namespace vexa::lib {

MeetingVO::MeetingVO() {
    constexpr qint64 oneYearMs = 31'536'000'000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    meetingStartTime = QString::number(now);
    meetingEndTime = QString::number(now + oneYearMs);
}

} // namespace vexa::lib
