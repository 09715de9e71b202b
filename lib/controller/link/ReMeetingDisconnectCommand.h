#pragma once

#include "framework/Command.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Another participant's link dropped: his raised hand, his registration and his streams go, the own
// room hears of it on the ticker, and he stops being the main teacher.
class ReMeetingDisconnectCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMessageModel> messageModel_;
};

} // namespace vexa::lib
