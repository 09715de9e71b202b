/*
 * Delivers a PackFileCmdOt_1 whole to listeners of one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_1.h"

#include <QString>

namespace vexa::lib {

// A file assigned to a room (file command 1).
class PackFileAssignFileEvent final : public fw::EventOf<PackFileAssignFileEvent> {
public:
    static inline const QString ASSIGN_FILE =
        QStringLiteral("com.talvor.events.packer.file.PackFileAssignFileEvent.assignFile");

    // In the initialisers, result inside the brackets is the parameter, which hides the member of
    // the same name.
    PackFileAssignFileEvent(QString type, PackFileCmdOt_1 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackFileCmdOt_1 result;
};

} // namespace vexa::lib
