#pragma once

#include "framework/EventDispatcher.h"

namespace vexa::fw {

// The common base of every view's typed face. A view raises its notices on its own small bus; its
// mediator listens there and forwards what the application must hear. Fake views in mediator tests
// derive from the same face, so they need no QML.
class ViewFace {
public:
    virtual ~ViewFace() = default;
    EventDispatcher& viewEvents() { return viewEvents_; }

private:
    EventDispatcher viewEvents_;
};

} // namespace vexa::fw
