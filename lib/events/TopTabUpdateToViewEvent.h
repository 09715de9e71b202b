#pragma once

#include "framework/Event.h"
#include "lib/model/vo/TopTabVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// The tabs the user may see; no view of this client listens.
class TopTabUpdateToViewEvent final : public fw::Event {
public:
    static inline const QString UPDATE = QStringLiteral("com.events.view.top.TopTabUpdateToViewEvent.UPDATE");

    explicit TopTabUpdateToViewEvent(QString type, QList<TopTabVO> tags = {})
        : Event(std::move(type))
        , tags(std::move(tags)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<TopTabUpdateToViewEvent>(*this);
    }

    QList<TopTabVO> tags;
};

} // namespace vexa::lib
