#pragma once

#include "framework/Command.h"

namespace vexa::app {

// A released key the room screen reports: Enter lowers the soft keyboard.
class KeyBoardCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
