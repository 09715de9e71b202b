#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A downloaded web profile is stored on the participant it names, whose photo is then asked for.
class RetUserProfileCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
