/*
 * Ties a mediator to the waiting view, overriding nothing but its registration step.
 */
#pragma once

#include "app/view/IWaitingView.h"
#include "framework/Mediator.h"

namespace vexa::app {

class WaitingMediator : public fw::MediatorOf<IWaitingView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
