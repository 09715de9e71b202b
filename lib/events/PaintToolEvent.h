#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A document was opened or closed: its drawing layer shows or hides itself.
class PaintToolEvent final : public fw::EventOf<PaintToolEvent> {
public:
    static inline const QString OPEN_FILE = QStringLiteral("com.talvor.paint.event.PaintToolEvent.open_file");
    static inline const QString CLOSE_FILE =
        QStringLiteral("com.talvor.paint.event.PaintToolEvent.close_file");

    explicit PaintToolEvent(QString type, int fileId = 0, int filePage = 0)
        : EventOf(std::move(type))
        , fileId(fileId)
        , filePage(filePage) {}

    int fileId = 0;
    int filePage = 0;
};

} // namespace vexa::lib
