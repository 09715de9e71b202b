#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// Open, close, follow or delete a shared file (9999999 is the whiteboard).
class FileEvent final : public fw::EventOf<FileEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.talvor.file.events.FileEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.talvor.file.events.FileEvent.close");
    static inline const QString SYNC = QStringLiteral("com.talvor.file.events.FileEvent.sync");
    static inline const QString DELETE = QStringLiteral("com.talvor.file.events.FileEvent.delete");

    explicit FileEvent(QString type)
        : EventOf(std::move(type)) {}

    int fileId = 0;
    // The open command puts the record in for the listeners after it, hence writable on a const event.
    mutable FileVOPtr file;
};

} // namespace vexa::lib
