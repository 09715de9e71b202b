/*
 * Second bootstrap step, run after the shared values and before the models.
 */
#pragma once

#include "framework/Injector.h"

namespace vexa::app {

struct BootstrapService {
    static void run(fw::Injector& injector);
};

} // namespace vexa::app
