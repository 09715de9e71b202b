#pragma once

#include "lib/paint/IDrawLineInput.h"

#include <memory>

namespace vexa::lib {

// The capture tools by tool number (1, 2, 3, 5, 8, 9, 11, 16); none for another number.
class DrawInBrushes {
public:
    static std::unique_ptr<IDrawLineInput> getInBrush(int tool);
};

} // namespace vexa::lib
