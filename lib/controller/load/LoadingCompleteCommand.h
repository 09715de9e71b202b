#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Finishes the start-up batch: registers its asset library, builds the smiley tables from the two
// lists of the meeting's language and tells the chat views.
class LoadingCompleteCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
