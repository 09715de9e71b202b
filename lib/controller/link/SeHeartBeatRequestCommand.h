#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// One heartbeat tick: the keep-alive request of the own user to the server.
class SeHeartBeatRequestCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
