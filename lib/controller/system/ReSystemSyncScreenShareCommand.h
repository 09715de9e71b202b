#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomSettingModel.h"

#include <memory>

namespace vexa::lib {

// The server's screen-share notice: stored in the named room's setting record, then the own room's
// share is synced, whichever room the notice was for.
class ReSystemSyncScreenShareCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
};

} // namespace vexa::lib
