#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Puts an opened document on screen: marks it the room's focus, loads its current page by its kind (a slide
// show as one picture per slide and step) and moves the drawing layer to it.
class OpenFile4Mob : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
