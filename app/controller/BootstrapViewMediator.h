/*
 * Fourth bootstrap step, pairing views with mediators before the commands are bound.
 */
#pragma once

#include "framework/MediatorMap.h"

namespace vexa::app {

struct BootstrapViewMediator {
    static void run(fw::MediatorMap& mediatorMap);
};

} // namespace vexa::app
