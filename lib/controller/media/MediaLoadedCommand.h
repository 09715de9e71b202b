#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// The player has loaded the focused media file: apply its stored state with a jump.
class MediaLoadedCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
