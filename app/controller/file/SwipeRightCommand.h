#pragma once

#include "app/controller/file/SwipeCommand.h"

namespace vexa::app {

// Bound to the swipe where the finger moved left: the next page.
class SwipeRightCommand : public SwipeCommand {
protected:
    QString action() const override;
};

} // namespace vexa::app
