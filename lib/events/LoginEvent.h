/*
 * Tells listeners about a stage of the login, one type string per stage, with a loose map as
 * payload. The compiler can't check the map's keys, so sender and listener must agree on them.
 */
#pragma once

#include "framework/Event.h"

#include <QVariantMap>

namespace vexa::lib {

// The login road's notices; `param` holds the session parameters (or the update notice's texts).
class LoginEvent final : public fw::EventOf<LoginEvent> {
public:
    static inline const QString WEBPAGE_OPENED = QStringLiteral("com.event.login.LoginEvent.webpageOpened");
    static inline const QString LOGIN_WEB_COMPLETE =
        QStringLiteral("com.event.login.LoginEvent.loginWebComplete");
    static inline const QString LOGIN_WEB_INFO = QStringLiteral("com.event.login.LoginEvent.loginWebInfo");
    static inline const QString INIT_WEB_PARAMS = QStringLiteral("com.event.login.LoginEvent.initWebParams");
    static inline const QString LOGIN_SUCCESSED = QStringLiteral("com.event.login.LoginEvent.loginSuccessed");

    // Without a second argument the map is empty, and looking up a missing key with value() gives
    // an invalid QVariant, not an error.
    explicit LoginEvent(QString type, QVariantMap param = {})
        : EventOf(std::move(type))
        , param(std::move(param)) {}

    QVariantMap param;
};

} // namespace vexa::lib
