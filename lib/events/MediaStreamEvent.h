#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariantMap>
#include <any>

namespace vexa::lib {

// Notices of the shared-file player and the requests it obeys.
class MediaStreamEvent final : public fw::EventOf<MediaStreamEvent> {
public:
    static inline const QString LOADED = QStringLiteral("stream.loaded");
    static inline const QString TIME = QStringLiteral("stream.time");
    static inline const QString INFO = QStringLiteral("stream.info");
    static inline const QString END = QStringLiteral("stream.end");
    static inline const QString ERROR = QStringLiteral("com.talvor.events.stream.MediaStreamEvent.error");
    static inline const QString SEEK = QStringLiteral("stream.seek");
    static inline const QString PAUSE = QStringLiteral("stream.pause");
    static inline const QString REMUSE = QStringLiteral("stream.remuse");
    static inline const QString VOLUME = QStringLiteral("stream.volume");

    explicit MediaStreamEvent(QString type)
        : EventOf(std::move(type)) {}

    // On LOADED: the QVideoSink* that receives the file's pictures.
    std::any value;
    double seekTime = 0; // seconds
    // The tick command sets it to the duration at the end, before the video area hears it.
    mutable double time = 0; // seconds
    double volume = 1;       // 1 = full volume
    QVariantMap info;        // "width", "height"
};

} // namespace vexa::lib
