/*
 * Wraps a PackFileCmdOt_2 under a single type string, so listeners get the parsed command itself.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_2.h"

#include <QString>

namespace vexa::lib {

// Files added (file command 2).
class PackFileAddFileEvent final : public fw::EventOf<PackFileAddFileEvent> {
public:
    static inline const QString ADD_FILE =
        QStringLiteral("com.talvor.events.packer.file.PackFileAddFileEvent.addFile");

    // There is no default for result: the event cannot be built without a command.
    PackFileAddFileEvent(QString type, PackFileCmdOt_2 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackFileCmdOt_2 result;
};

} // namespace vexa::lib
