/*
 * Groups three connection notices in one class, with the parsed PackMeetingObj optional because
 * one of them has no data.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/meeting/PackMeetingObj.h"

#include <optional>

namespace vexa::lib {

// A meeting-module command from the server.
class PackMeetingEvent final : public fw::EventOf<PackMeetingEvent> {
public:
    static inline const QString PACK_MEETING_CONNECTED = QStringLiteral("PackMeetingEvent.MEETING_CONNECTED");
    static inline const QString PACK_MEETING_CLOSED = QStringLiteral("PackMeetingEvent.MEETING_CLOSED");
    static inline const QString PACK_MEETING_DISCONNECT =
        QStringLiteral("PackMeetingEvent.MEETING_DISCONNECT");

    // Omitting obj leaves the optional empty, so a listener that serves more than one type must
    // test it first; dereferencing an empty std::optional is undefined behaviour.
    explicit PackMeetingEvent(QString type, std::optional<PackMeetingObj> obj = std::nullopt)
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    std::optional<PackMeetingObj> obj; // none for MEETING_CLOSED
};

} // namespace vexa::lib
