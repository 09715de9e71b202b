#pragma once

#include "lib/paint/IDrawLineOutput.h"

#include <memory>

namespace vexa::lib {

// The replay tools by tool number: a fresh one on every call, none for a number without a tool.
class DrawTool {
public:
    static std::unique_ptr<IDrawLineOutput> getOutBrush(int toolNumber);
};

} // namespace vexa::lib
