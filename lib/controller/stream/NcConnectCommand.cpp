#include "lib/controller/stream/NcConnectCommand.h"

#include "lib/events/NetConnectEvent.h"
#include "lib/service/stream/IStreamService.h"

namespace vexa::lib {

void NcConnectCommand::execute() {
    const auto& e = event<NetConnectEvent>();
    inject<IStreamService>()->connect(e.uri, e.name);
}

} // namespace vexa::lib
