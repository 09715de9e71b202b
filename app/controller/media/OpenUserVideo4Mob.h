#pragma once

#include "lib/controller/media/OpenUserVideoCommand.h"

namespace vexa::app {

// Opening the main teacher's video in teacher-camera mode also brings up the video view.
class OpenUserVideo4Mob final : public lib::OpenUserVideoCommand {
protected:
    void afterOpen() override;
};

} // namespace vexa::app
