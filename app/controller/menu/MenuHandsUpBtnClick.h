#pragma once

#include "framework/Command.h"

namespace vexa::app {

// The raise-hand button's request to the server; the hand itself follows the server's notice.
class MenuHandsUpBtnClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
