#include "app/controller/BootstrapModels.h"
#include "lib/model/ResModel.h"

namespace vexa::app {

// Model single instances, in table order; each is created on its first request.
void BootstrapModels::run(fw::Injector& injector) {
    injector.mapSingletonOf<lib::IResModel, lib::ResModel>();
}

} // namespace vexa::app
