/*
 * Pairs the parsed PackPaintClearCmdOut with one type string; listeners read it from data, where
 * the other paint events call theirs obj.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/PackPaintClearCmdOut.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A page was cleared (paint command 4).
class PackPaintGetClearEvent final : public fw::EventOf<PackPaintGetClearEvent> {
public:
    static inline const QString PACK_CLEAR_GET_CMDS =
        QStringLiteral("PackPaintGetClearEvent.PACK_CLEAR_GET_CMDS");

    // An event built from a type alone carries a default-built data.
    explicit PackPaintGetClearEvent(QString type, PackPaintClearCmdOut data = {})
        : EventOf(std::move(type))
        , data(std::move(data)) {}

    PackPaintClearCmdOut data;
};

} // namespace vexa::lib
