#pragma once

#include "lib/controller/system/ReSystemModifyVoiceSetting.h"

namespace vexa::app {

// The voice setting notice as this client applies it.
class ReSystemModifyVoiceSetting4Mob final : public lib::ReSystemModifyVoiceSetting {};

} // namespace vexa::app
