#pragma once

#include "app/view/IMenuView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::lib {
class IMeetingModel;
class IUserModel;
} // namespace vexa::lib
namespace vexa::platform {
class IScreenOrientation;
}

namespace vexa::app {

class Mobile;

// Drives the fan menu: buttons by role and speak right, back-to-tab buttons by the current tab, the
// markings' numbers, the landscape chat toggle and its unread dot.
class MenuMediator : public fw::MediatorOf<IMenuView> {
public:
    void onRegister() override;

    int topTabType() const { return topTabType_; }
    int biaozhuCount() const { return biaozhuCount_; }

private:
    void resolve() override;
    void applyRoleRule();
    void handleRoleTaps();
    bool deviceLandscape() const;
    QString ownAudioStreamId() const;
    int ownId() const;
    // The microphone shows "on" only while speaking is on and the own stream publishes.
    void showAudioState();

    int topTabType_ = 0;
    int biaozhuCount_ = 1;
    bool roleTapsHandled_ = false;
    bool landscape_ = false;
    bool speakOn_ = false;
    bool publishing_ = false;
    std::shared_ptr<lib::IUserModel> users_;
    std::shared_ptr<lib::IMeetingModel> meeting_;
    std::shared_ptr<platform::IScreenOrientation> orientation_;
    std::shared_ptr<Mobile> mobile_;
};

} // namespace vexa::app
