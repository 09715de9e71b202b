#pragma once

namespace vexa::lib {

// System command 12 from the server: the teacher's pointer.
struct PackSystemOut_12 {
    int status = 0;
    double x = 0;
    double y = 0;
};

} // namespace vexa::lib
