#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Leaves the session: closes media, socket and connections, clears the session's models and opens the login
// page again.
class ExitCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
