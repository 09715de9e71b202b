#pragma once

#include "app/view/ILoadingView.h"
#include "framework/Mediator.h"

#include <QString>
#include <memory>

namespace vexa::platform {
class ISystemBrowser;
}

namespace vexa::app {

class Mobile;

// The start screen: offers a newer client's address, and goes for good when the session starts.
class LoadingMediator : public fw::MediatorOf<ILoadingView> {
public:
    void onRegister() override;

private:
    void resolve() override;

    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<platform::ISystemBrowser> browser_;
    QString updateUrl_;
};

} // namespace vexa::app
