#pragma once

#include "framework/Event.h"
#include "lib/model/vo/FileVO.h"

#include <QString>

namespace vexa::lib {

// A media file's play time towards the server. No command is bound to it in this client.
class PackFileToServerUpdateMediaStateEvent final
    : public fw::EventOf<PackFileToServerUpdateMediaStateEvent> {
public:
    static inline const QString UPDATE_MEDIA_STATE = QStringLiteral(
        "com.talvor.events.packer.file.PackFileToServerUpdateMediaStateEvent.updateMediaState");

    explicit PackFileToServerUpdateMediaStateEvent(QString type)
        : EventOf(std::move(type)) {}

    FileVOPtr file;
};

} // namespace vexa::lib
