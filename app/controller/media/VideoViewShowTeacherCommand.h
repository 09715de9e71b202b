#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// Completes the teacher notice before the video area hears it: the user id becomes {userId, uservo}
// (uservo null when the registry does not hold the user).
class VideoViewShowTeacherCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
};

} // namespace vexa::app
