#pragma once

#include "lib/events/http/HttpEvent.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A participant's photo loaded: content is the image bytes, sendData the user id.
class HttpUserRetPhotoEvent final : public HttpEvent {
public:
    static inline const QString RET_PHOTO =
        QStringLiteral("com.talvor.events.http.user.HttpUserGetPhotoEvent.retPhoto");

    explicit HttpUserRetPhotoEvent(QString type = RET_PHOTO)
        : HttpEvent(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<HttpUserRetPhotoEvent>(*this);
    }
};

} // namespace vexa::lib
