#pragma once

#include "lib/events/http/HttpEvent.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A participant's web profile loaded: content is its JSON text.
class HttpUserRetProfileEvent final : public fw::EventOf<HttpUserRetProfileEvent, HttpEvent> {
public:
    static inline const QString RET_PROFILE =
        QStringLiteral("com.talvor.events.http.user.HttpUserRetProfileEvent.retProfile");

    explicit HttpUserRetProfileEvent(QString type = RET_PROFILE)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
