#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The library's re-show of a document at the cursor; the whiteboard only moves to the page.
class SyncFileCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
