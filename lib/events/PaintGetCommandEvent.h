#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Ask for a page's stored drawing commands when the drawing model holds none for it.
class PaintGetCommandEvent final : public fw::EventOf<PaintGetCommandEvent> {
public:
    static inline const QString PAINT_GET_COMMAND = QStringLiteral("paint_get_command");

    explicit PaintGetCommandEvent(QString type = PAINT_GET_COMMAND, int fileId = 0, int pageId = 0)
        : EventOf(std::move(type))
        , fileId(fileId)
        , pageId(pageId) {}

    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
