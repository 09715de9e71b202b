#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The meeting login: opens a new classroom socket and queues the login frame on it.
class SeMeetingConnectCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
