#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Empties the chat output and closes the media player before a room is left.
class ClearAllViewCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
