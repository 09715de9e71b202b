#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A live change of one property ("ns.volume", "ns.bufferTime") of a running stream.
class NetStreamSettingEvent final : public fw::EventOf<NetStreamSettingEvent> {
public:
    static inline const QString CHANGE = QStringLiteral("ns.settingChange");

    explicit NetStreamSettingEvent(QString type, QString id = {}, QString property = {}, QString value = {})
        : EventOf(std::move(type))
        , id(std::move(id))
        , property(std::move(property))
        , value(std::move(value)) {}

    QString id;
    QString property;
    QString value;
};

} // namespace vexa::lib
