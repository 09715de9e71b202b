#pragma once

#include <QString>

namespace vexa::lib {

// One ticker notice: the text shown and the user it is about.
struct MessageVO {
    int id = 0;
    int type = 0;
    QString msg;
    int userId = 0;
    QString userName;
};

} // namespace vexa::lib
