#pragma once

#include "framework/CommandMap.h"

namespace vexa::app {

// Runs the library's bindings, then the mobile layer's, replacing four library bindings on the way.
struct BootstrapCommands {
    static void run(fw::CommandMap& commandMap);
};

} // namespace vexa::app
