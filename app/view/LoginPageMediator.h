#pragma once

#include "app/view/ILoginPageView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::platform {
class ApplicationQuit;
}

namespace vexa::app {

class IWebModel;
class Mobile;

// The login page's screen: connecting, unreachable (Retry loads the page again, Quit ends the
// process), and gone once the page logs in.
class LoginPageMediator : public fw::MediatorOf<ILoginPageView> {
public:
    static constexpr int CONNECTING = 480108;
    static constexpr int UNREACHABLE = 480109;
    static constexpr int RETRY = 480110;
    static constexpr int QUIT = 480111;

    void onRegister() override;

private:
    void resolve() override;

    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<IWebModel> web_;
    std::shared_ptr<platform::ApplicationQuit> quit_;
};

} // namespace vexa::app
