#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/system/ReSystemSyncNavTabCommand.h"

#include <memory>

namespace vexa::app {

// The tab switch moves the main screen, or, while the teacher's camera is watched, only the menu
// bar's buttons.
class ReSystemSyncNavTab4Mob final : public lib::ReSystemSyncNavTabCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
