/*
 * Turns a request for a room's user list into a packet holding the start and end index, logs it
 * and sends it through the base class.
 */
#include "lib/controller/user/SeUserGetRoomUsersCommand.h"
#include "lib/events/packer/user/PackUserToServerGetRoomUsersEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_5.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserGetRoomUsersCommand::execute() {
    const auto& request = event<PackUserToServerGetRoomUsersEvent>();
    PackUserCmd_5 packet;
    packet.start = request.startIndex;
    packet.end = request.endIndex;
    log(QStringLiteral("[登录] [lib] SeUserGetRoomUsersCommand obj={\"roomId\":%1,\"start\":%2,\"end\":%3}")
            .arg(request.roomId)
            .arg(packet.start)
            .arg(packet.end));
    // The asked room replaces the own one in the header, as the packet body is given only the
    // range; a negative room would fall back to the own room.
    send(packet, PackModuleType::USER, PackUserType::USER_ROOM_USERS, PackCommandForwardType::FORWARD_CALL,
         request.roomId);
}

} // namespace vexa::lib
