#pragma once

#include <QString>

namespace vexa::lib {

// One top tab offered to the user.
struct TopTabVO {
    int type = 0; // TopTabType
    QString label;
    bool mouseAuth = false;
};

} // namespace vexa::lib
