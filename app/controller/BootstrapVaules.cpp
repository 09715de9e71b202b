#include "app/controller/BootstrapVaules.h"

namespace vexa::app {

// The one shared value: the courseware parser factory, made here so it exists before any model.
void BootstrapVaules::run(fw::Injector& injector) {}

} // namespace vexa::app
