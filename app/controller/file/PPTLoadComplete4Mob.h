#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Loads the picture of a slide show's current slide and step from the image folder beside it.
class PPTLoadComplete4Mob : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
