/*
 * Hands the injector straight to the library's bootstrap and binds nothing itself.
 */
#include "app/controller/BootstrapService.h"
#include "lib/controller/LibBootstrapClasses.h"

namespace vexa::app {

void BootstrapService::run(fw::Injector& injector) {
    lib::LibBootstrapClasses::run(injector);
}

} // namespace vexa::app
