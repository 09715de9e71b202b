#pragma once

#include "lib/controller/error/MeetingIsOutOfTimeAll.h"

namespace vexa::app {

// On a device the confirm quits and opens the end page, the cancel only closes; iOS gets one button
// without an action and a line that points onwards.
class MeetingIsOutOfTimeAll4Mob final : public lib::MeetingIsOutOfTimeAll {
protected:
    lib::AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
    void cancel() override {}
};

} // namespace vexa::app
