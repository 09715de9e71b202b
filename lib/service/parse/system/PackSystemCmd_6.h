#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 6 to the server: publish the vote results; header fields only.
class PackSystemCmd_6 final : public PackCmdInVO {};

} // namespace vexa::lib
