/*
 * Carries a request that is just a user id, set on the event after construction because the
 * constructor takes only a type.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a participant's head photo.
class HttpUserGetPhotoEvent final : public fw::EventOf<HttpUserGetPhotoEvent> {
public:
    static inline const QString GET_PHOTO =
        QStringLiteral("com.talvor.events.http.user.HttpUserGetPhotoEvent.getPhoto");

    explicit HttpUserGetPhotoEvent(QString type = GET_PHOTO)
        : EventOf(std::move(type)) {}

    int userId = 0;
};

} // namespace vexa::lib
