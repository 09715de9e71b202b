#pragma once

#include "lib/tmcs/IActionExecuter.h"

namespace vexa::lib {

// Moves the target to ("x", "y") and puts it into the container at child position "index".
class LayerActionExecuter final : public IActionExecuter {
public:
    void execute(const ActionVO& action, QQuickItem* target, QQuickItem* container = nullptr) override;
};

} // namespace vexa::lib
