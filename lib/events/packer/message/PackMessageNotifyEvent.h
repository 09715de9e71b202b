#pragma once

#include "framework/Event.h"
#include "lib/service/parse/message/PackMessageNotifyVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A server notice of the message module; nothing in this client listens to it.
class PackMessageNotifyEvent final : public fw::Event {
public:
    static inline const QString PACK_MESSAGE_NOTIFY =
        QStringLiteral("PackMessageNotifyEvent.PACK_MESSAGE_NOTIFY");

    explicit PackMessageNotifyEvent(QString type, PackMessageNotifyVO obj = {})
        : Event(std::move(type))
        , obj(std::move(obj)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackMessageNotifyEvent>(*this);
    }

    PackMessageNotifyVO obj;
};

} // namespace vexa::lib
