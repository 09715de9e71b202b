#pragma once

#include "app/view/ILoadingView.h"
#include "framework/Mediator.h"

namespace vexa::app {

class LoadingMediator : public fw::MediatorOf<ILoadingView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
