/*
 * Passes the event's uri and name straight to the stream service; nothing is checked or reported
 * back here.
 */
#include "lib/controller/stream/NcConnectCommand.h"

#include "lib/events/NetConnectEvent.h"
#include "lib/service/stream/IStreamService.h"

namespace vexa::lib {

void NcConnectCommand::resolve() {
    streamService_ = inject<IStreamService>();
}

void NcConnectCommand::execute() {
    const auto& e = event<NetConnectEvent>();
    streamService_->connect(e.uri, e.name);
}

} // namespace vexa::lib
