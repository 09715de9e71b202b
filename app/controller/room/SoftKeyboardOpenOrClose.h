#pragma once

#include "app/Mobile.h"
#include "framework/Command.h"
#include "platform/input/ISoftKeyboard.h"

#include <memory>

namespace vexa::app {

// Moves the whole application up by the soft keyboard's height while it is up.
class SoftKeyboardOpenOrClose final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<platform::ISoftKeyboard> softKeyboard_;
};

} // namespace vexa::app
