/*
 * Carries a parsed PackPaintCmdOut_1 to listeners of one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/PackPaintCmdOut_1.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Another user's live drawing command (paint command 1).
class PackPaintLiveEvent final : public fw::EventOf<PackPaintLiveEvent> {
public:
    static inline const QString PACK_PAINT_LIVE = QStringLiteral("PackPaintLiveEvent.PACK_PAINT_LIVE");

    // Pass obj whenever a command arrived: without it the event still builds, but holds only a
    // default-built one.
    explicit PackPaintLiveEvent(QString type, PackPaintCmdOut_1 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackPaintCmdOut_1 obj;
};

} // namespace vexa::lib
