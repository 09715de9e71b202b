/*
 * Stores non-null records by meeting id and makes the newest one current; a record with an id
 * already held replaces the old one.
 */
#include "lib/model/MeetingModel.h"

namespace vexa::lib {

void MeetingModel::setMeetingVO(MeetingVOPtr meeting) {
    if (!meeting) return;
    _meetingId = meeting->meetingId;
    _meetings.emplace(_meetingId, std::move(meeting));
    hasCurrent_ = true;
}

MeetingVOPtr MeetingModel::meetingVO() const {
    if (!hasCurrent_) return nullptr;
    return _meetings.value(_meetingId);
}

} // namespace vexa::lib
