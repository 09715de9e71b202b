#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The whiteboard came to a page (nothing listens in this client).
class PaintOpenToCmdEvent final : public fw::EventOf<PaintOpenToCmdEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.talvor.paint.event.PaintOpenToCmdEvent.OPEN");

    explicit PaintOpenToCmdEvent(QString type = OPEN, int filePage = 0)
        : EventOf(std::move(type))
        , filePage(filePage) {}

    int filePage = 0;
};

} // namespace vexa::lib
