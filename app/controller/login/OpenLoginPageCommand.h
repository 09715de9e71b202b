#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Opens the web login page in a new embedded view.
class OpenLoginPageCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
