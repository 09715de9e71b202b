#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The own arrival in the main room through a regrouping: the arrival notice, the own streams, the
// main teacher's streams and the room's audio.
class SelfJoinMainRoomCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
