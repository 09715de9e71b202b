#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Turns the lesson phase into the top bar's status and writes it, with the own room, into the
// mode-change event the top bar reads next.
class UpdateSessionStatusCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
