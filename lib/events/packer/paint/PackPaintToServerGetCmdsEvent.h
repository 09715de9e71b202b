/*
 * Names one page, down to its frame, for a fetch of commands; the constructor takes only the type,
 * so the raiser sets the three numbers before dispatching.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a page's stored drawing commands.
class PackPaintToServerGetCmdsEvent final : public fw::EventOf<PackPaintToServerGetCmdsEvent> {
public:
    static inline const QString GET_CMDS = QStringLiteral("PackPaintToServerGetCmdsEvent.GET_CMDS");

    explicit PackPaintToServerGetCmdsEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    int pageId = 0;
    int frame = 0;
};

} // namespace vexa::lib
