/*
 * Sends the leave record that the event already carries, without building a new one, so the header
 * is stamped into the raiser's own object.
 */
#include "lib/controller/user/SeUserLeaveRoomCommand.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserLeaveRoomCommand::execute() {
    // The cast yields null for an empty pointer as well as for another record type.
    auto packet = std::dynamic_pointer_cast<PackUserCmd_2>(event<PackUserToServerEvent>().params);
    if (!packet) return; // not the record this request carries
    send(*packet, PackModuleType::USER, PackUserType::USER_LEAVE_ROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
