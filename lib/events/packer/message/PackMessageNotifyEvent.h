#pragma once

#include "framework/Event.h"
#include "lib/service/parse/message/PackMessageNotifyVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A server notice of the message module; nothing in this client listens to it.
class PackMessageNotifyEvent final : public fw::EventOf<PackMessageNotifyEvent> {
public:
    static inline const QString PACK_MESSAGE_NOTIFY =
        QStringLiteral("PackMessageNotifyEvent.PACK_MESSAGE_NOTIFY");

    explicit PackMessageNotifyEvent(QString type, PackMessageNotifyVO obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackMessageNotifyVO obj;
};

} // namespace vexa::lib
