#pragma once

#include "app/Mobile.h"
#include "framework/Command.h"

#include <memory>

namespace vexa::app {

// Puts the first three screens on the root, announces portrait and starts the network and login
// checks.
class StartUpCompleteCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<Mobile> mobile_;
};

} // namespace vexa::app
