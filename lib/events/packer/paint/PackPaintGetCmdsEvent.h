/*
 * Brings a parsed PackPaintCmdOut_3 to listeners of one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/PackPaintCmdOut_3.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A page's stored drawing commands (paint command 3).
class PackPaintGetCmdsEvent final : public fw::EventOf<PackPaintGetCmdsEvent> {
public:
    static inline const QString PACK_PAINT_GET_CMDS =
        QStringLiteral("PackPaintGetCmdsEvent.PACK_PAINT_GET_CMDS");

    // It is explicit because the default for obj allows a call with one argument, and a bare
    // QString would otherwise convert into an event.
    explicit PackPaintGetCmdsEvent(QString type, PackPaintCmdOut_3 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackPaintCmdOut_3 obj;
};

} // namespace vexa::lib
