#pragma once

#include "lib/events/http/HttpEvent.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A participant's photo loaded: content is the image bytes, sendData the user id.
class HttpUserRetPhotoEvent final : public fw::EventOf<HttpUserRetPhotoEvent, HttpEvent> {
public:
    static inline const QString RET_PHOTO =
        QStringLiteral("com.talvor.events.http.user.HttpUserGetPhotoEvent.retPhoto");

    explicit HttpUserRetPhotoEvent(QString type = RET_PHOTO)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
