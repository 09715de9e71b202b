#include "lib/controller/LibBootstrapCommands.h"
#include "lib/controller/stream/NcConnectCommand.h"
#include "lib/controller/stream/StreamSettingCommand.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/NetStreamSettingEvent.h"

namespace vexa::lib {

void LibBootstrapCommands::run(fw::CommandMap& commandMap) {
    // Media connection and stream control.
    commandMap.mapEvent<NcConnectCommand, NetConnectEvent>(NetConnectEvent::CONNECT);
    commandMap.mapEvent<StreamSettingCommand, NetStreamSettingEvent>(NetStreamSettingEvent::CHANGE);
}

} // namespace vexa::lib
