#pragma once

#include "lib/model/vo/FileVO.h"

#include <QList>

namespace vexa::lib {

// Files added to a list (file command 2), each the record of its kind.
struct PackFileCmdOt_2 {
    int listId = 0;
    QList<FileVOPtr> files;
};

} // namespace vexa::lib
