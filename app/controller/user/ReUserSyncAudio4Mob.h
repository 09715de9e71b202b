#pragma once

#include "lib/controller/user/ReUserSynAudioCommand.h"

namespace vexa::app {

// The speaking-state notice as this client applies it.
class ReUserSyncAudio4Mob final : public lib::ReUserSynAudioCommand {};

} // namespace vexa::app
