#pragma once

#include "lib/user/User.h"

namespace vexa::lib {

// Trial, trial-all and embedded guests (roles 2, 4, 8). Behaves as a plain participant; the rights
// rules already deny these roles audio and video.
class Trial final : public User {};

} // namespace vexa::lib
