/*
 * Third bootstrap step of TC4MBContext, binding models on the injector it passes.
 */
#pragma once

#include "framework/Injector.h"

namespace vexa::app {

struct BootstrapModels {
    static void run(fw::Injector& injector);
};

} // namespace vexa::app
