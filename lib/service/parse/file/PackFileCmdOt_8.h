#pragma once

#include <QString>

namespace vexa::lib {

// A file id made for a key (file command 8); nothing handles it.
struct PackFileCmdOt_8 {
    QString key;
    int fileId = 0;
};

} // namespace vexa::lib
