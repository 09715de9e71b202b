#include "app/controller/BootstrapVaules.h"
#include "framework/Injector.h"
#include "lib/tmcs/ParserFactory.h"

namespace vexa::app {

// The one shared value: the courseware parser factory, made here so it exists before any model.
void BootstrapVaules::run(fw::Injector& injector) {
    injector.mapValue<lib::ParserFactory>(std::make_shared<lib::ParserFactory>());
}

} // namespace vexa::app
