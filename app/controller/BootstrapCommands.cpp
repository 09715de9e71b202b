#include "app/controller/BootstrapCommands.h"
#include "app/controller/StartUpCompleteCommand.h"
#include "app/controller/login/InitWebParamsCommand.h"
#include "lib/events/LoginEvent.h"
#include "lib/controller/LibBootstrapCommands.h"

namespace vexa::app {

void BootstrapCommands::run(fw::CommandMap& map) {
    lib::LibBootstrapCommands::run(map);

    // Application core, rows 1 to 4.
    map.mapEvent<StartUpCompleteCommand>(fw::ContextEvent::STARTUP_COMPLETE);
    map.mapEvent<InitWebParamsCommand, lib::LoginEvent>(lib::LoginEvent::INIT_WEB_PARAMS);
}

} // namespace vexa::app
