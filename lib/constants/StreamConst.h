/*
 * Holds the fixed texts and one count used for media connections; as inline statics, the strings
 * are one shared object each across the including sources.
 */
#pragma once

#include <QString>

namespace vexa::lib {

// Media connection names and stream setting properties; the texts travel as they are.
class StreamConst {
public:
    static constexpr int NC_PP_NUM = 4;
    static inline const QString PULL = QStringLiteral("pull");
    static inline const QString PUSH = QStringLiteral("push");
    static inline const QString audioFMS = QStringLiteral("audioFMS");
    static inline const QString videoFMS = QStringLiteral("videoFMS");
    static inline const QString maigeFMS = QStringLiteral("maigeFMS");
    static inline const QString screenFMS = QStringLiteral("screenFMS");
    static inline const QString mediaFMS = QStringLiteral("mediaFMS");
    // These two keys carry an ns. prefix, which sets them apart from the connection names above.
    static inline const QString VOLUME = QStringLiteral("ns.volume");
    static inline const QString BUFF_TIME = QStringLiteral("ns.bufferTime");
};

} // namespace vexa::lib
