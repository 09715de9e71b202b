#pragma once

#include "framework/Command.h"

namespace vexa::app {

// At each meeting login: the own voice setting (kept per user, made from the configuration's
// defaults the first time) goes to the server, and the meeting's switches are decoded.
class InitSetting4Mob final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
