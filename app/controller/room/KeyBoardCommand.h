#pragma once

#include "framework/Command.h"
#include "platform/input/ISoftKeyboard.h"

#include <memory>

namespace vexa::app {

// A released key the room screen reports: Enter lowers the soft keyboard.
class KeyBoardCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<platform::ISoftKeyboard> softKeyboard_;
};

} // namespace vexa::app
