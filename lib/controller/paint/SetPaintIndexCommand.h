#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Shows a file's page: the layer is emptied, then replayed from the drawing model, or the page's stored
// commands are asked for when the model holds none.
class SetPaintIndexCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
