/*
 * Carries the target of a clear request in three numbers that start at 0 and must be set after
 * construction, since the constructor takes only the type.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a page to be cleared.
class PackPaintToServerClearCmdEvent final : public fw::EventOf<PackPaintToServerClearCmdEvent> {
public:
    static inline const QString CLEAR_PAINT_CMD = QStringLiteral("PackClearPaintCmdEvent.ClearPaintCmd");

    explicit PackPaintToServerClearCmdEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    int pageId = 0;
    int frame = 0;
};

} // namespace vexa::lib
