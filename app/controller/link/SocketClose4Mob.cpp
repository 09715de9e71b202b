#include "app/controller/link/SocketClose4Mob.h"
#include "app/controller/link/SocketError4Mob.h"
#include "framework/CommandMap.h"

namespace vexa::app {

void SocketClose4Mob::sendError() {
    commandMap().execute<SocketError4Mob>(rawEvent());
}

} // namespace vexa::app
