#include "app/controller/BootstrapCommands.h"
#include "app/controller/StartUpCompleteCommand.h"
#include "app/controller/login/InitWebParamsCommand.h"
#include "app/controller/login/LoginWebCompletedCommand.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/controller/load/LoadingCompleteCommand.h"
#include "lib/controller/load/LoadingErrorCommand.h"
#include "lib/controller/session/ReSystemChangeSessionMode.h"
#include "lib/controller/session/UpdateSessionStatusCommand.h"
#include "lib/controller/session/UpdateUserListCommand.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"

namespace vexa::app {

void BootstrapCommands::run(fw::CommandMap& map) {
    lib::LibBootstrapCommands::run(map);

    // Application core, rows 1 to 4.
    map.mapEvent<StartUpCompleteCommand>(fw::ContextEvent::STARTUP_COMPLETE);
    map.mapEvent<LoginWebCompletedCommand, lib::LoginEvent>(lib::LoginEvent::LOGIN_WEB_COMPLETE);
    map.mapEvent<InitWebParamsCommand, lib::LoginEvent>(lib::LoginEvent::INIT_WEB_PARAMS);
    map.mapEvent<lib::LoadingCompleteCommand, lib::LoadEvent>(lib::LoadEvent::COMPLETE);

    // Classroom session: session phase, top bar status, visible user list.
    map.mapEvent<lib::ReSystemChangeSessionMode, lib::PackSystemEvent>(
        lib::PackSystemEvent::CHANGE_SESSION_MODE);
    map.mapEvent<lib::UpdateSessionStatusCommand, lib::MeetingEvent>(lib::MeetingEvent::MEETING_MODE_CHANGE);
    map.mapEvent<lib::UpdateUserListCommand>(lib::UserListEvent::UPDATE);

    // Application core, row 5 (before the session-error handlers).
    map.mapEvent<lib::LoadingErrorCommand, lib::LoadEvent>(lib::LoadEvent::ERROR);
}

} // namespace vexa::app
