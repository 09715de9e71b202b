#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A negative result code from the server, raised by the module codecs, with the module and command
// of the refused reply (0 when not known).
class PackErrorMessageEvent final : public fw::EventOf<PackErrorMessageEvent> {
public:
    static inline const QString PACK_ERROR_MESSAGE =
        QStringLiteral("PackErrorMessageEvent.PACK_ERROR_MESSAGE");

    PackErrorMessageEvent(QString type, int obj, int appModule = 0, int commandType = 0)
        : EventOf(std::move(type))
        , obj(obj)
        , appModule(appModule)
        , commandType(commandType) {}

    int obj = 0;
    int appModule = 0;
    int commandType = 0;
};

} // namespace vexa::lib
