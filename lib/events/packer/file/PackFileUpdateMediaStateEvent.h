#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_7.h"

#include <QString>

namespace vexa::lib {

// A media file's play state with its range (file command 7).
class PackFileUpdateMediaStateEvent final : public fw::EventOf<PackFileUpdateMediaStateEvent> {
public:
    static inline const QString UPDATE_MEDIA_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileUpdateMediaStateEvent.updateMediaState");

    PackFileUpdateMediaStateEvent(QString type, PackFileCmdOt_7 result)
        : EventOf(std::move(type))
        , result(result) {}

    PackFileCmdOt_7 result;
};

} // namespace vexa::lib
