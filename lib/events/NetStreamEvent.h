#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A live stream's notice, carrying the stream id (none for the media-file player's duration).
class NetStreamEvent final : public fw::EventOf<NetStreamEvent> {
public:
    static inline const QString ERROR = QStringLiteral("ns.error");
    static inline const QString DIMENSIONCHANGE = QStringLiteral("ns.DimensionChange");
    static inline const QString DURATION = QStringLiteral("duration");

    explicit NetStreamEvent(QString type, QString id = {}, double duration = 0)
        : EventOf(std::move(type))
        , id(std::move(id))
        , duration(duration) {}

    QString id;
    double duration = 0; // seconds
};

} // namespace vexa::lib
