#pragma once

#include "lib/events/BaseSendEvent.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A media file's state towards the server. No command is bound to it in this client.
class PackFileToServerSyncMediaStateEvent final : public BaseSendEvent {
public:
    static inline const QString SYNC_MEIDA_STATE =
        QStringLiteral("com.talvor.events.packer.file.PackFileToServerSyncMediaStateEvent.syncMediaState");

    explicit PackFileToServerSyncMediaStateEvent(QString type)
        : BaseSendEvent(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackFileToServerSyncMediaStateEvent>(*this);
    }

    FileVOPtr file;
};

} // namespace vexa::lib
