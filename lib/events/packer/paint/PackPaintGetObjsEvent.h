/*
 * Offers a parsed PackPaintCmdOut_2 to listeners of its one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/PackPaintCmdOut_2.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A page's drawing objects (paint command 2).
class PackPaintGetObjsEvent final : public fw::EventOf<PackPaintGetObjsEvent> {
public:
    static inline const QString PACK_PAINT_GET_OBJS =
        QStringLiteral("PackPaintGetObjsEvent.PACK_PAINT_GET_OBJS");

    // Both arguments are taken by value and then moved in, so passing the PACK_PAINT_GET_OBJS
    // constant copies it and leaves it intact.
    explicit PackPaintGetObjsEvent(QString type, PackPaintCmdOut_2 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackPaintCmdOut_2 obj;
};

} // namespace vexa::lib
