#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// Applies a media record's stored play state to the player, or opens the file first.
class SyncMediaCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
