#pragma once

#include "app/view/ITopView.h"
#include "framework/Mediator.h"

namespace vexa::app {

class TopViewMediator : public fw::MediatorOf<ITopView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
