#pragma once

#include "framework/CommandMap.h"

namespace vexa::lib {

// The library's 36 command bindings, in table order.
struct LibBootstrapCommands {
    static void run(fw::CommandMap& commandMap);
};

} // namespace vexa::lib
