#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// Opens the player on a shared media file and makes it the own room's focused media.
class OpenMediaCommand : public SharedMediaBase {
public:
    void execute() override;
};

} // namespace vexa::lib
