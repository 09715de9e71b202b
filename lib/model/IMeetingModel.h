#pragma once

#include "lib/model/vo/MeetingVO.h"

namespace vexa::lib {

// The session record. Setting stores the record under its meetingId and makes it current; later
// changes are made on the returned record in place.
class IMeetingModel {
public:
    virtual ~IMeetingModel() = default;
    virtual void setMeetingVO(MeetingVOPtr meeting) = 0;
    virtual MeetingVOPtr meetingVO() const = 0;
};

} // namespace vexa::lib
