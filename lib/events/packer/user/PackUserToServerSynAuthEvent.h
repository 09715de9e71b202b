#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// A right report towards the server (user command 7). No sender is bound to it.
class PackUserToServerSynAuthEvent final : public fw::EventOf<PackUserToServerSynAuthEvent> {
public:
    static inline const QString TO_SERVER_SYN_AUTH =
        QStringLiteral("PackUserToServerSynAuthEvent.TO_SERVER_SYN_AUTH");

    explicit PackUserToServerSynAuthEvent(QString type)
        : EventOf(std::move(type)) {}

    int forwardType = 0;
    QList<int> forwardList;
    int userId = 0;
    int auth = 0;
    bool isOn = false;
};

} // namespace vexa::lib
