#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A shown container knows its pages: they are stored and the document is shown at the cursor.
class SwfReadyCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
