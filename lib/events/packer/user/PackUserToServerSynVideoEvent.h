#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// Request to switch a participant's camera video on or off (user command 8).
class PackUserToServerSynVideoEvent final : public fw::EventOf<PackUserToServerSynVideoEvent> {
public:
    static inline const QString TO_SERVER_SYN_VIDEO =
        QStringLiteral("PackUserToServerSynVideoEvent.TO_SERVER_SYN_VIDEO");

    explicit PackUserToServerSynVideoEvent(QString type)
        : EventOf(std::move(type)) {}

    int forwardType = 0;
    QList<int> forwardList;
    int userId = 0;
    bool isOn = false;
};

} // namespace vexa::lib
