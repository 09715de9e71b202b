#pragma once

#include "lib/tmcs/ActionVO.h"

class QQuickItem;

namespace vexa::lib {

// Applies one courseware action to a display object (and, for placing, the container it goes into).
class IActionExecuter {
public:
    virtual ~IActionExecuter() = default;
    virtual void execute(const ActionVO& action, QQuickItem* target, QQuickItem* container = nullptr) = 0;
};

} // namespace vexa::lib
