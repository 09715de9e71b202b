#pragma once

#include "lib/controller/system/ReSystemSyncNavTabCommand.h"

namespace vexa::app {

// The tab switch moves the main screen, or, while the teacher's camera is watched, only the menu
// bar's buttons.
class ReSystemSyncNavTab4Mob final : public lib::ReSystemSyncNavTabCommand {
public:
    void execute() override;
};

} // namespace vexa::app
