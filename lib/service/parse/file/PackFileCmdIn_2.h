#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/service/parse/PackCmdInVO.h"

#include <QList>

namespace vexa::lib {

// File command 2: files added to a list (the header's room id goes first in the body).
class PackFileCmdIn_2 : public PackCmdInVO {
public:
    int listId = 0;
    QList<FileVOPtr> list;
};

} // namespace vexa::lib
