#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 18 to the server: the teacher stops the vote; header fields only.
class PackSystemCmd_18 final : public PackCmdInVO {};

} // namespace vexa::lib
