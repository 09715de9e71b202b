/*
 * First bootstrap step, run right after the platform bindings are made.
 */
#pragma once

#include "framework/Injector.h"

namespace vexa::app {

struct BootstrapVaules {
    static void run(fw::Injector& injector);
};

} // namespace vexa::app
