#pragma once

#include "framework/Event.h"
#include "lib/model/vo/GlobalSettingVO.h"

#include <memory>

namespace vexa::lib {

class SettingModelEvent final : public fw::EventOf<SettingModelEvent> {
public:
    static inline const QString UPDATE = QStringLiteral("com.talvor.events.model.SettingModelEvent.update");

    SettingModelEvent(QString type, std::shared_ptr<GlobalSettingVO> value)
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // The model's own record, shared so a holder sees later updates.
    std::shared_ptr<GlobalSettingVO> value;
};

} // namespace vexa::lib
