#pragma once

#include "framework/Event.h"
#include "lib/service/parse/paint/CommandVo.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a live drawing command to be sent.
class PackPaintToServerLiveEvent final : public fw::EventOf<PackPaintToServerLiveEvent> {
public:
    static inline const QString PAINT_LIVE = QStringLiteral("PackPaintToServerLiveEvent.PAINT_LIVE");

    explicit PackPaintToServerLiveEvent(QString type, CommandVoPtr cmdVo = {})
        : EventOf(std::move(type))
        , cmdVo(std::move(cmdVo)) {}

    CommandVoPtr cmdVo;
};

} // namespace vexa::lib
