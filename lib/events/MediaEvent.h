#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// Open, close or follow the shared media file (the record is a media record).
class MediaEvent final : public fw::EventOf<MediaEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.talvor.file.events.VideoFileEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.talvor.file.events.VideoFileEvent.close");
    static inline const QString SYNC = QStringLiteral("com.talvor.file.events.VideoFileEvent.sync");
    static inline const QString DELETE = QStringLiteral("com.talvor.file.events.VideoFileEvent.delete");

    explicit MediaEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    // The open command fills it in for the listeners after it.
    mutable FileVOPtr file;
    // The sync moves the player to the record's seek time whatever its status asks.
    bool needSeek = false;
};

} // namespace vexa::lib
