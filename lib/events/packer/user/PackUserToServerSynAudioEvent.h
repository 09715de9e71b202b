#pragma once

#include "framework/Event.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// Request to switch a participant's speaking on or off (user command 6).
class PackUserToServerSynAudioEvent final : public fw::Event {
public:
    static inline const QString TO_SERVER_SYN_AUDIO =
        QStringLiteral("PackUserToServerSynAudioEvent.TO_SERVER_SYN_AUDIO");

    explicit PackUserToServerSynAudioEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackUserToServerSynAudioEvent>(*this);
    }

    int forwardType = 0;
    QList<int> forwardList;
    int userId = 0;
    bool isOn = false;
};

} // namespace vexa::lib
