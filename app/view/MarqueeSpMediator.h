#pragma once

#include "app/view/IMarqueeView.h"
#include "framework/Mediator.h"

namespace vexa::app {

class MarqueeSpMediator : public fw::MediatorOf<IMarqueeView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
