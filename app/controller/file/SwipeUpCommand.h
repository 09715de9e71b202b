#pragma once

#include "app/controller/file/SwipeCommand.h"

namespace vexa::app {

// Bound to the swipe where the finger moved down: the previous step, except before the first one.
class SwipeUpCommand : public SwipeCommand {
protected:
    QString action() const override;
    bool canMove() const override;
};

} // namespace vexa::app
