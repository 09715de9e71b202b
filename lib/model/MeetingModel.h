#pragma once

#include "lib/model/IMeetingModel.h"

#include <QHash>
#include <QString>

namespace vexa::lib {

// Session records by meeting id; the one set last is current.
class MeetingModel final : public IMeetingModel {
public:
    void setMeetingVO(MeetingVOPtr meeting) override;
    MeetingVOPtr meetingVO() const override;

private:
    QHash<QString, MeetingVOPtr> _meetings;
    QString _meetingId;
    bool hasCurrent_ = false;
};

} // namespace vexa::lib
