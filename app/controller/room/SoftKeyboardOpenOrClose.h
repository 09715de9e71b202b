#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Moves the whole application up by the soft keyboard's height while it is up.
class SoftKeyboardOpenOrClose final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
