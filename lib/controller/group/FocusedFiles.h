#pragma once

#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

class IFileModel;

// A room's focus ids looked up in the file table, by kind. An id that names no file of that kind
// gives null and, unless it is 0, a log line naming `by`.
class FocusedFiles {
public:
    static FileVOPtr document(const IFileModel& files, int fileId, const QString& by);
    static FileVOPtr media(const IFileModel& files, int fileId, const QString& by);
};

} // namespace vexa::lib
