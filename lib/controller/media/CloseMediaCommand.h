#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// Resets a shared media file's record; closes the player when it was the focused one.
class CloseMediaCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
