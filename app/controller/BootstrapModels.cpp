#include "app/controller/BootstrapModels.h"

namespace vexa::app {

// Model single instances, in table order; each is created on its first request.
void BootstrapModels::run(fw::Injector& injector) {}

} // namespace vexa::app
