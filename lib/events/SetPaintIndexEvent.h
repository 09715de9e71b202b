#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Show a file's page on its drawing layer (9999999 is the whiteboard).
class SetPaintIndexEvent final : public fw::EventOf<SetPaintIndexEvent> {
public:
    static inline const QString TYPE = QStringLiteral("SetPaintIndexEvent.setPaintIndex");

    explicit SetPaintIndexEvent(QString type = TYPE, int fileId = 0, int filePage = 0)
        : EventOf(std::move(type))
        , fileId(fileId)
        , filePage(filePage) {}

    int fileId = 0;
    int filePage = 0; // from 0
};

} // namespace vexa::lib
