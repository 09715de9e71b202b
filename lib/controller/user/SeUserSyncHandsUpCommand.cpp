/*
 * Sends the hands-up record carried by the event; the local hand state is not touched here and
 * changes when the receiving command handles a hands-up record.
 */
#include "lib/controller/user/SeUserSyncHandsUpCommand.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_15.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserSyncHandsUpCommand::execute() {
    // Null for a missing record or one of another type.
    auto packet = std::dynamic_pointer_cast<PackUserCmd_15>(event<PackUserToServerEvent>().params);
    if (!packet) return; // not the record this request carries
    send(*packet, PackModuleType::USER, PackUserType::SYNC_USER_HANDS_UP,
         PackCommandForwardType::FORWARD_IN_CLASSROOM);
}

} // namespace vexa::lib
