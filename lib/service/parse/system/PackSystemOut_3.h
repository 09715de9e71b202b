#pragma once

namespace vexa::lib {

// System command 3 from the server: the countdown (status is a SystemConst value).
struct PackSystemOut_3 {
    int second = 0;
    int maxSecond = 0;
    int visibelRange = 0;
    int status = 0;
};

} // namespace vexa::lib
