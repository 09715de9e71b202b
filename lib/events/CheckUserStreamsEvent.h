#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Asks to settle the streams of one participant who is now in the room `roomId`.
class CheckUserStreamsEvent final : public fw::Event {
public:
    static inline const QString CHECK_AUDIO_VIDEO =
        QStringLiteral("com.talvor.events.controller.CheckUserStreamsEvent.checkAudioVideo");

    CheckUserStreamsEvent(QString type, int roomId, int userId)
        : Event(std::move(type))
        , roomId(roomId)
        , userId(userId) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<CheckUserStreamsEvent>(*this);
    }

    int roomId;
    int userId;
};

} // namespace vexa::lib
