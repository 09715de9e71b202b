#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// "nc.connect": opens the named connection to the event's address, without a callback.
class NcConnectCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
