#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/group/InitGroupCommand.h"

#include <memory>

namespace vexa::app {

// The group setup, then the main screen's tab and, in the main room, the chat and feature switches
// and the own drawing and speaking state; last the own room join notice.
class InItGroup4Mob final : public lib::InitGroupCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
