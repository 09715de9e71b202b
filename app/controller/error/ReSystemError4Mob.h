#pragma once

#include "lib/controller/error/ReSystemErrorCommand.h"

namespace vexa::app {

// The mobile table of refusal codes. A code without a row still gets an alert that leads out, so
// the participant is never left waiting on a refused login.
class ReSystemError4Mob final : public lib::ReSystemErrorCommand {
protected:
    void runError(int code) override;

private:
    void unknownCode(int code);
};

} // namespace vexa::app
