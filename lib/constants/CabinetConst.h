#pragma once

#include <QString>

namespace vexa::lib {

// File cabinet kinds and file store names.
class CabinetConst {
public:
    static constexpr int ZAMIC = 6;
    static constexpr int ZAMIC_NEW = 7;
    static constexpr int ZAMIC_UPLOAD = 11;
    static constexpr int XUE_XI_XING_WEI = 1;
    static constexpr int JIAO_CAI = 2;
    // Marker in a file's `remoteUrl` for files kept on the outside cloud store.
    static inline const QString FROM_NIU_7 = QStringLiteral("from7niu");
    static inline const QString BUCKET_TEMP = QStringLiteral("temp");
    static inline const QString BUCKET_FILES = QStringLiteral("files");
    static inline const QString BUCKET_STATIC = QStringLiteral("static");
    static inline const QString BUCKET_COMMON = QStringLiteral("common");
};

} // namespace vexa::lib
