#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// The teacher's play state of a shared media file (file command 4).
class ReFileSyncMediaStateCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
