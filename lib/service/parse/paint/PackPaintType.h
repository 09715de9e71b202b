#pragma once

namespace vexa::lib {

// Command numbers of the paint module (module 3).
struct PackPaintType {
    static constexpr int DOC_PAINT_TOOL = 1;
    static constexpr int GET_DOC_PAINT_OBJECTS = 2;
    static constexpr int GET_DOC_PAINT_COMMANDS = 3;
    static constexpr int CLEAR_DOC_PAINT = 4;
};

} // namespace vexa::lib
