#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a page's drawing objects.
class PackPaintToServerGetObjsEvent final : public fw::Event {
public:
    static inline const QString GET_OBJS = QStringLiteral("PackPaintToServerGetObjsEvent.GET_OBJS");

    explicit PackPaintToServerGetObjsEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackPaintToServerGetObjsEvent>(*this);
    }

    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
