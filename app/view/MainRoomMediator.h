#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/Mediator.h"

namespace vexa::app {

class MainRoomMediator : public fw::MediatorOf<IMainRoomView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
