#pragma once

#include "app/view/IPaintBackgroundView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Shows the background of the whiteboard page that was set or cleared.
class PaintBackgroundViewMediator : public fw::MediatorOf<IPaintBackgroundView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
