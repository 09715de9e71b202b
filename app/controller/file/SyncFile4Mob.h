#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Shows a document again at its cursor: reloads the page picture, puts a loaded animation at the page and
// step, or asks for the slide picture; the drawing layer follows.
class SyncFile4Mob : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
