#pragma once

#include "lib/controller/error/MeetingUserAnotherLogin.h"

namespace vexa::app {

// Logged in elsewhere: the alert's confirm leaves through the exit.
class MeetingUserAnotherLogin4Mob final : public lib::MeetingUserAnotherLogin {
protected:
    lib::AlertVOPtr alertVo() override;
    void confirm() override;
};

} // namespace vexa::app
