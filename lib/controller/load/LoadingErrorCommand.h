#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A document, picture or slide show that failed to load is shown to the participant; failures of
// other batches stay silent.
class LoadingErrorCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
