#pragma once

#include "lib/tmcs/IActionExecuter.h"

namespace vexa::lib {

// Sets the target's opacity to "from" and tweens it to "to" over "duration" seconds.
class AlphaActionExecuter final : public IActionExecuter {
public:
    // A manifest's duration beyond this is taken as this: a tween is a page effect, not a clock.
    static constexpr double MAX_DURATION_S = 60;
    void execute(const ActionVO& action, QQuickItem* target, QQuickItem* container = nullptr) override;
};

} // namespace vexa::lib
