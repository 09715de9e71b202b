/*
 * Takes a PackFileCmdOt_3 at construction and keeps it for listeners of its one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_3.h"

#include <QString>

namespace vexa::lib {

// A document's page state (file command 3).
class PackFileSyncFileStateEvent final : public fw::EventOf<PackFileSyncFileStateEvent> {
public:
    static inline const QString SYNC_FILE_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileSyncFileStateEvent.syncFileState");

    PackFileSyncFileStateEvent(QString type, PackFileCmdOt_3 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    // Held by value, so it does not dangle when the raiser's own variable goes out of scope.
    PackFileCmdOt_3 result;
};

} // namespace vexa::lib
