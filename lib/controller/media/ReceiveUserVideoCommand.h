#pragma once

#include "lib/controller/media/UserVideoCommand.h"

namespace vexa::lib {

// Hides or shows a participant's video without closing its stream; asks for the stream when there
// is none to show.
class ReceiveUserVideoCommand final : public UserVideoCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
