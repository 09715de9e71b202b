#pragma once

#include <QString>

namespace vexa::lib {

// File-cabinet tabs and upload rights.
class FileCabinetAuthType {
public:
    static constexpr int FILE_LIST = 1;
    static constexpr int MEDIA_LIST = 2;
    static constexpr int COURSE = 4;
    static constexpr int UP_LOAD = 8;
    // 9, not a single bit.
    static constexpr int LUO_UP_LOAD = 9;
    static inline const QString TYPE_UPLOAD = QStringLiteral("upload");
    static inline const QString TYPE_COURSE = QStringLiteral("course");
};

} // namespace vexa::lib
