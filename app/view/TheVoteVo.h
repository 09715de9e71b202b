#pragma once

#include <QString>

namespace vexa::app {

// The vote as the pop-up keeps it; the clock counts `second` down.
struct TheVoteVo {
    int voteType = 0; // 1 single choice, anything else multiple choice
    int size = 0;
    int second = 0;
    QString description;
    bool isTeach = false;
    int allUser = 0;
};

} // namespace vexa::app
