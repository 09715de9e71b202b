/*
 * Sends the focus-user record carried by the event; only the header is filled in here, and the
 * body goes out as the raiser left it.
 */
#include "lib/controller/user/SeUserSetFocusUserCommand.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_16.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserSetFocusUserCommand::execute() {
    // A record of another type, or none, gives null and ends the request without a log entry.
    auto packet = std::dynamic_pointer_cast<PackUserCmd_16>(event<PackUserToServerEvent>().params);
    if (!packet) return; // not the record this request carries
    send(*packet, PackModuleType::USER, PackUserType::SET_FOCUS_USER,
         PackCommandForwardType::FORWARD_IN_CLASSROOM);
}

} // namespace vexa::lib
