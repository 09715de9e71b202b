#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Completes the teacher notice before the video area hears it: the user id becomes {userId, uservo}
// (uservo null when the registry does not hold the user).
class VideoViewShowTeacherCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
