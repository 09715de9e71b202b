#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A profile or photo download failed: its participant's next request may download again.
class PhotoLoadFailedCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
