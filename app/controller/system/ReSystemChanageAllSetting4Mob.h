#pragma once

#include "lib/controller/system/ReSystemChanageAllSettingCommand.h"

namespace vexa::app {

// Bulk rights by this client's role lists.
class ReSystemChanageAllSetting4Mob final : public lib::ReSystemChanageAllSettingCommand {
protected:
    QList<int> roles(bool allMember) const override;
};

} // namespace vexa::app
