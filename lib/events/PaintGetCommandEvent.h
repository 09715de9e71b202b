#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Fetch a page's drawings when none are kept.
class PaintGetCommandEvent final : public fw::Event {
public:
    static inline const QString PAINT_GET_COMMAND = QStringLiteral("paint_get_command");

    PaintGetCommandEvent(QString type, int fileId, int pageId)
        : Event(std::move(type))
        , fileId(fileId)
        , pageId(pageId) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PaintGetCommandEvent>(*this);
    }

    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
