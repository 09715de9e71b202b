#pragma once

#include "app/model/IUIModel.h"
#include "framework/Command.h"

#include <memory>

namespace vexa::app {

// A back-to-tab button: leaves the teacher's camera for the tab's content.
class MenuTabBtnClick final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
