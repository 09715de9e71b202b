#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The server's screen-share notice: stored in the named room's setting record, then the own room's
// share is synced, whichever room the notice was for.
class ReSystemSyncScreenShareCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
