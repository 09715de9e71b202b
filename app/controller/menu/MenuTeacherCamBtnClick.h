#pragma once

#include "framework/Command.h"

namespace vexa::app {

// The teacher-camera button: shows the own room's host on the video area.
class MenuTeacherCamBtnClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
