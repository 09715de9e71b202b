/*
 * Turns a module number into the label that ScPackUtils writes to its protocol trace; a module
 * constant added to the header needs its own case here, or it falls to the default and shows as
 * digits, as 12 does.
 */
#include "lib/service/parse/PackModuleType.h"

namespace vexa::lib {

QString PackModuleType::name(int module) {
    switch (module) {
    case MEETING:
        return QStringLiteral("MEETING");
    case ROOM:
        return QStringLiteral("ROOM");
    case PAINT:
        return QStringLiteral("PAINT");
    case FILE:
        return QStringLiteral("FILE");
    case CHAT:
        return QStringLiteral("CHAT");
    case USER:
        return QStringLiteral("USER");
    case SYSTEM:
        return QStringLiteral("SYSTEM");
    case MESSAGE:
        return QStringLiteral("MESSAGE");
    case ERROR:
        return QStringLiteral("ERROR");
    case HEART_BEAT:
        return QStringLiteral("HEART_BEAT");
    default:
        return QString::number(module);
    }
}

} // namespace vexa::lib
