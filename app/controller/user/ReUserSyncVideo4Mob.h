#pragma once

#include "lib/controller/user/ReUserSynVideoCommand.h"

namespace vexa::app {

// Only the main teacher's camera is ever opened in this client.
class ReUserSyncVideo4Mob final : public lib::ReUserSynVideoCommand {
protected:
    void videoOn() override;
};

} // namespace vexa::app
