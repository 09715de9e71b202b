#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/PackPaintClearCmdOut.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A page was cleared (paint command 4).
class PackPaintGetClearEvent final : public fw::Event {
public:
    static inline const QString PACK_CLEAR_GET_CMDS =
        QStringLiteral("PackPaintGetClearEvent.PACK_CLEAR_GET_CMDS");

    explicit PackPaintGetClearEvent(QString type, PackPaintClearCmdOut data = {})
        : Event(std::move(type))
        , data(std::move(data)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackPaintGetClearEvent>(*this);
    }

    PackPaintClearCmdOut data;
};

} // namespace vexa::lib
