#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A vote starts: the pop-up is told the question, the options, the kind and the time limit.
class ReSystemStartTheVoteCommand final : public fw::Command {
public:
    // The answer travels as one byte: options A to H.
    static constexpr int MAX_OPTIONS = 8;

    void execute() override;
};

} // namespace vexa::lib
