#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 31 to the server: the vote panel is opened; header fields only.
class PackSystemCmd_31 final : public PackCmdInVO {};

} // namespace vexa::lib
