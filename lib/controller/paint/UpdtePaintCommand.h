#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A drawing command from the server: into the drawing model, and drawn when its page is on show.
class UpdtePaintCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
