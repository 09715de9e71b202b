#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// Turns the session parameters into the own participant and the meeting record.
class InitWebParamsCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<lib::IMeetingModel> meetingModel_;
};

} // namespace vexa::app
