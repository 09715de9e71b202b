#pragma once

#include "framework/Command.h"

namespace vexa::app {

// The quit button: asks for confirmation; OK leaves the class.
class TopViewLogoutBtnClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
