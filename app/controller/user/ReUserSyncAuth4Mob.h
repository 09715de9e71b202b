#pragma once

#include "lib/controller/user/ReUserSynAuthCommand.h"

namespace vexa::app {

// Rights as this client applies them: drawing is left alone, the own chat right also switches the
// chat input, and the camera right changes only the right.
class ReUserSyncAuth4Mob final : public lib::ReUserSynAuthCommand {
protected:
    void paintAuthOnOff() override {}
    void chatAuthOnOff() override;
};

} // namespace vexa::app
