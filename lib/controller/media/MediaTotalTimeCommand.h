#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// The player's duration of the focused media file.
class MediaTotalTimeCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
