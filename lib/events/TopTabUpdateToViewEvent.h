#pragma once

#include "framework/Event.h"
#include "lib/model/vo/TopTabVO.h"

#include <QList>
#include <QString>

namespace vexa::lib {

// The tabs the user may see; no view of this client listens.
class TopTabUpdateToViewEvent final : public fw::EventOf<TopTabUpdateToViewEvent> {
public:
    static inline const QString UPDATE = QStringLiteral("com.events.view.top.TopTabUpdateToViewEvent.UPDATE");

    explicit TopTabUpdateToViewEvent(QString type, QList<TopTabVO> tags = {})
        : EventOf(std::move(type))
        , tags(std::move(tags)) {}

    QList<TopTabVO> tags;
};

} // namespace vexa::lib
