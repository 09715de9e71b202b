/*
 * Names a page by file and page number alone, with no frame as in PackPaintToServerGetCmdsEvent;
 * both numbers stay 0 until the raiser sets them.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a page's drawing objects.
class PackPaintToServerGetObjsEvent final : public fw::EventOf<PackPaintToServerGetObjsEvent> {
public:
    static inline const QString GET_OBJS = QStringLiteral("PackPaintToServerGetObjsEvent.GET_OBJS");

    explicit PackPaintToServerGetObjsEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
