#pragma once

#include "lib/events/BaseSendEvent.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A media file's state towards the server. No command is bound to it in this client.
class PackFileToServerSyncMediaStateEvent final
    : public fw::EventOf<PackFileToServerSyncMediaStateEvent, BaseSendEvent> {
public:
    static inline const QString SYNC_MEIDA_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileToServerSyncMediaStateEvent.syncMediaState");

    explicit PackFileToServerSyncMediaStateEvent(QString type)
        : EventOf(std::move(type)) {}

    FileVOPtr file;
};

} // namespace vexa::lib
