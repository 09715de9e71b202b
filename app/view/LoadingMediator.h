#pragma once

#include "app/view/ILoadingView.h"
#include "framework/Mediator.h"

#include <QString>

namespace vexa::app {

// The start screen: offers a newer client's address, and goes for good when the session starts.
class LoadingMediator : public fw::MediatorOf<ILoadingView> {
public:
    void onRegister() override;

private:
    QString updateUrl_;
};

} // namespace vexa::app
