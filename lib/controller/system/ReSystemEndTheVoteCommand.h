#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The vote's results are published: the pop-up is given every voter's answer.
class ReSystemEndTheVoteCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
