#pragma once

namespace vexa::lib {

// System command 5 from the server: the votes counted so far.
struct PackSystemOut_5 {
    int voteNowNum = 0;
    int time = 0;
};

} // namespace vexa::lib
