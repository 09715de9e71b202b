#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// Request to switch a participant's speaking on or off (user command 6).
class PackUserToServerSynAudioEvent final : public fw::EventOf<PackUserToServerSynAudioEvent> {
public:
    static inline const QString TO_SERVER_SYN_AUDIO =
        QStringLiteral("PackUserToServerSynAudioEvent.TO_SERVER_SYN_AUDIO");

    explicit PackUserToServerSynAudioEvent(QString type)
        : EventOf(std::move(type)) {}

    int forwardType = 0;
    QList<int> forwardList;
    int userId = 0;
    bool isOn = false;
};

} // namespace vexa::lib
