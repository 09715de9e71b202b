/*
 * Unpacks the phase from the system event's std::any, stores it in the meeting record and then
 * announces the change, so listeners reading the record find the new phase.
 */
#include "lib/controller/session/ReSystemChangeSessionMode.h"

#include "lib/events/MeetingEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/service/parse/system/PackSystemOut_22.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReSystemChangeSessionMode::resolve() {
    meetingModel_ = inject<IMeetingModel>();
}

void ReSystemChangeSessionMode::execute() {
    const auto& packet = event<PackSystemEvent>();
    // The pointer form of any_cast returns null for an empty or differently typed value instead of
    // throwing.
    const auto* out = std::any_cast<PackSystemOut_22>(&packet.value);
    if (!out) {
        Logger::error(QStringLiteral("error"), QStringLiteral("ReSystemChangeSessionMode without a phase"));
        return;
    }
    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    if (meeting) meeting->currentSessionMode = out->currentSessionMode;
    dispatch(MeetingEvent(MeetingEvent::MEETING_MODE_CHANGE));
}

} // namespace vexa::lib
