#pragma once

#include "app/Mobile.h"
#include "framework/Command.h"
#include "platform/display/IScreenOrientation.h"
#include "platform/net/IReachabilityProbe.h"

#include <memory>

namespace vexa::app {

// Starts the one-time reachability probe; an unreachable network gets the no-network alert.
class CheckNetWorkCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<platform::IReachabilityProbe> reachabilityProbe_;
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<platform::IScreenOrientation> screenOrientation_;
};

} // namespace vexa::app
