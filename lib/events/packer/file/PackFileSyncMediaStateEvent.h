/*
 * Gives listeners a PackFileCmdOt_4 held inside the event, under one type string.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_4.h"

#include <QString>

namespace vexa::lib {

// A media file's play state (file command 4).
class PackFileSyncMediaStateEvent final : public fw::EventOf<PackFileSyncMediaStateEvent> {
public:
    static inline const QString SYNC_MEDIA_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileSyncMediaStateEvent.syncMediaState");

    // result(result) copies the parameter into the member, because the parameter hides the member
    // inside the brackets.
    PackFileSyncMediaStateEvent(QString type, PackFileCmdOt_4 result)
        : EventOf(std::move(type))
        , result(result) {}

    PackFileCmdOt_4 result;
};

} // namespace vexa::lib
