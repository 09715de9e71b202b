#pragma once

#include "framework/Injector.h"

namespace vexa::lib {

// Services and protocol codecs of the library, in table order.
struct LibBootstrapClasses {
    static void run(fw::Injector& injector);
};

} // namespace vexa::lib
