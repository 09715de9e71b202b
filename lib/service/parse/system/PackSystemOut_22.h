#pragma once

namespace vexa::lib {

// System command 22 from the server: the lesson phase.
struct PackSystemOut_22 {
    int currentSessionMode = 0;
};

} // namespace vexa::lib
