#pragma once

#include <QString>

namespace vexa::lib {

// One voter's entry of the published vote results; result is the voter's bit mask.
struct PackSystemVoteResult {
    int userId = 0;
    QString userName;
    int result = 0;
};

} // namespace vexa::lib
