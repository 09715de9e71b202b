#pragma once

#include "framework/Command.h"

namespace vexa::app {

// A back-to-tab button: leaves the teacher's camera for the tab's content.
class MenuTabBtnClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
