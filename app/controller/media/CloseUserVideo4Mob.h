#pragma once

#include "lib/controller/media/CloseUserVideoCommand.h"

namespace vexa::app {

// Closing the main teacher's video in teacher-camera mode shows the teacher's head picture instead.
class CloseUserVideo4Mob final : public lib::CloseUserVideoCommand {
protected:
    void afterClose() override;
};

} // namespace vexa::app
