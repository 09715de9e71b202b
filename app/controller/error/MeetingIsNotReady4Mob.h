#pragma once

#include "lib/controller/error/MeetingIsNotReady.h"

namespace vexa::app {

// On a device the not-begun alert quits the application; iOS gets a single button.
class MeetingIsNotReady4Mob final : public lib::MeetingIsNotReady {
public:
    void execute() override;

protected:
    lib::AlertVOPtr alertVo() override;
    void confirm() override;
    void cancel() override;
};

} // namespace vexa::app
