#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a participant's head photo.
class HttpUserGetPhotoEvent final : public fw::Event {
public:
    static inline const QString GET_PHOTO =
        QStringLiteral("com.talvor.events.http.user.HttpUserGetPhotoEvent.getPhoto");

    explicit HttpUserGetPhotoEvent(QString type = GET_PHOTO)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<HttpUserGetPhotoEvent>(*this);
    }

    int userId = 0;
};

} // namespace vexa::lib
