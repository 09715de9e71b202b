#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Asks to settle the streams of one participant who is now in the room `roomId`.
class CheckUserStreamsEvent final : public fw::EventOf<CheckUserStreamsEvent> {
public:
    static inline const QString CHECK_AUDIO_VIDEO =
        QStringLiteral("com.talvor.events.controller.CheckUserStreamsEvent.checkAudioVideo");

    CheckUserStreamsEvent(QString type, int roomId, int userId)
        : EventOf(std::move(type))
        , roomId(roomId)
        , userId(userId) {}

    int roomId;
    int userId;
};

} // namespace vexa::lib
