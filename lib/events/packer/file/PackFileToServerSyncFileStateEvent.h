#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A document's state towards the server. No command is bound to it in this client.
class PackFileToServerSyncFileStateEvent final : public fw::EventOf<PackFileToServerSyncFileStateEvent> {
public:
    static inline const QString SYNC_FILE_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileToServerSyncFileStateEvent.syncFileState");

    explicit PackFileToServerSyncFileStateEvent(QString type)
        : EventOf(std::move(type)) {}

    FileVOPtr file;
};

} // namespace vexa::lib
