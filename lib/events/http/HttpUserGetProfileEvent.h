/*
 * Names the participant to look up by an id that the raiser assigns after construction.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a participant's web profile.
class HttpUserGetProfileEvent final : public fw::EventOf<HttpUserGetProfileEvent> {
public:
    // The text says UserProfileEvent, not this class's name, so use the constant.
    static inline const QString GET_PROFILE =
        QStringLiteral("com.talvor.user.events.UserProfileEvent.getProfile");

    explicit HttpUserGetProfileEvent(QString type = GET_PROFILE)
        : EventOf(std::move(type)) {}

    int userId = 0;
};

} // namespace vexa::lib
