#pragma once

namespace vexa::lib {

class VoteConst {
public:
    // Single choice; the name ends in the digit zero.
    static constexpr int RADI0 = 1;
    static constexpr int MULTIPLE = 2;
    // The same number as the system command that stops a vote.
    static constexpr int STOP_VOTE = 18;
    static constexpr int END_VOTE = 3;
};

} // namespace vexa::lib
