#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A document's state towards the server. No command is bound to it in this client.
class PackFileToServerSyncFileStateEvent final : public fw::Event {
public:
    static inline const QString SYNC_FILE_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileToServerSyncFileStateEvent.syncFileState");

    explicit PackFileToServerSyncFileStateEvent(QString type)
        : fw::Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackFileToServerSyncFileStateEvent>(*this);
    }

    FileVOPtr file;
};

} // namespace vexa::lib
