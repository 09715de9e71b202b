#pragma once

#include "framework/Command.h"

namespace vexa::app {

// A room chosen in the top bar: leave the own room and join the chosen one.
class TopStatusChangeRoomClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
