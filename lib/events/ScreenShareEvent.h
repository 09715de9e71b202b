/*
 * Asks for a screen share to be opened or synchronised; the constructor leaves send2Server false,
 * so a sender that wants it on sets it before raising the event.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Screen share requests.
class ScreenShareEvent final : public fw::EventOf<ScreenShareEvent> {
public:
    static inline const QString SYNC_SCREEN_SHARE =
        QStringLiteral("com.talvor.events.system.ScrrenShareEvent.SYNC_SCREEN_SHARE");
    static inline const QString OPEN_SCREEN_SHARE =
        QStringLiteral("com.talvor.events.system.ScrrenShareEvent.OPEN_SCREEN_SHARE");

    explicit ScreenShareEvent(QString type)
        : EventOf(std::move(type)) {}

    bool send2Server = false;
};

} // namespace vexa::lib
