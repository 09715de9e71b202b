#pragma once

#include "framework/Command.h"
#include "lib/model/ISystemModel.h"

#include <memory>

namespace vexa::lib {

// A vote starts: the pop-up is told the question, the options, the kind and the time limit.
class ReSystemStartTheVoteCommand final : public fw::Command {
public:
    // The answer travels as one byte: options A to H.
    static constexpr int MAX_OPTIONS = 8;

    void resolve() override;

    void execute() override;

private:
    std::shared_ptr<ISystemModel> systemModel_;
};

} // namespace vexa::lib
