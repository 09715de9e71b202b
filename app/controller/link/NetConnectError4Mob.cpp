/*
 * Confirming the lost-connection alert runs ExitCommand, which tears the session down.
 */
#include "app/controller/link/NetConnectError4Mob.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"

namespace vexa::app {

void NetConnectError4Mob::confirm() {
    commandMap().execute<ExitCommand>();
}

} // namespace vexa::app
