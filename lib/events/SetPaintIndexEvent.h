#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Show a file's page on the whiteboard layer.
class SetPaintIndexEvent final : public fw::Event {
public:
    static inline const QString TYPE = QStringLiteral("SetPaintIndexEvent.setPaintIndex");

    SetPaintIndexEvent(QString type, int fileId, int filePage)
        : Event(std::move(type))
        , fileId(fileId)
        , filePage(filePage) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<SetPaintIndexEvent>(*this); }

    int fileId = 0;
    int filePage = 0;
};

} // namespace vexa::lib
