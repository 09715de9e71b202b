#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace vexa::lib {

// Progress of the resource model's batches. `resUrls` holds the batch's addresses; on ERROR it holds
// the address list of every batch queued at that moment, the failed one first.
class LoadEvent : public fw::EventOf<LoadEvent> {
public:
    static inline const QString START = QStringLiteral("com.talvor.events.model.start");
    static inline const QString COMPLETE = QStringLiteral("com.talvor.events.model.complete");
    static inline const QString ERROR = QStringLiteral("com.talvor.events.system.LoadEvent.error");

    explicit LoadEvent(QString type, QString resType = {}, QVariantList resUrls = {}, QVariant targetObj = {})
        : EventOf(std::move(type))
        , resType(std::move(resType))
        , resUrls(std::move(resUrls))
        , targetObj(std::move(targetObj)) {}

    QString resType;
    QVariantList resUrls;
    QVariant targetObj;
};

} // namespace vexa::lib
