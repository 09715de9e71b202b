#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks for a participant's web profile.
class HttpUserGetProfileEvent final : public fw::Event {
public:
    static inline const QString GET_PROFILE =
        QStringLiteral("com.talvor.user.events.UserProfileEvent.getProfile");

    explicit HttpUserGetProfileEvent(QString type = GET_PROFILE)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<HttpUserGetProfileEvent>(*this);
    }

    int userId = 0;
};

} // namespace vexa::lib
