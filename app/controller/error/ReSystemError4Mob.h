#pragma once

#include "lib/controller/error/ReSystemErrorCommand.h"

namespace vexa::app {

// The mobile table of refusal codes. A code without a row is only logged (a refused chat line or
// request leaves the class as it is), except when it refuses the meeting login: then an alert leads
// out, so the participant is never left waiting on a login that will not come.
class ReSystemError4Mob final : public lib::ReSystemErrorCommand {
protected:
    void runError(int code) override;

private:
    bool refusedMeetingLogin() const;
    void unknownCode(int code);
};

} // namespace vexa::app
