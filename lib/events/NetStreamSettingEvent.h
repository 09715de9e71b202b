#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A live change of one property ("ns.volume", "ns.bufferTime") of a running stream.
class NetStreamSettingEvent final : public fw::Event {
public:
    static inline const QString CHANGE = QStringLiteral("ns.settingChange");

    explicit NetStreamSettingEvent(QString type, QString id = {}, QString property = {}, QString value = {})
        : Event(std::move(type))
        , id(std::move(id))
        , property(std::move(property))
        , value(std::move(value)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<NetStreamSettingEvent>(*this);
    }

    QString id;
    QString property;
    QString value;
};

} // namespace vexa::lib
