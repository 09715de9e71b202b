#pragma once

#include "framework/Command.h"

namespace vexa::app {

// The document fit: the content's own size scaled uniformly to fit the panel, up or down.
class FileContentAddFileViewComplete final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
