#pragma once

#include <QString>

namespace vexa::lib {

// System command 4 from the server: a vote starts (voteType is a VoteConst value).
struct PackSystemOut_4 {
    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
};

} // namespace vexa::lib
