/*
 * Copies the new host and the room from the event into a packet and sends it to the server without
 * changing a local model.
 */
#include "lib/controller/room/SeRoomChangeHosterCommand.h"
#include "lib/events/packer/room/PackRoomToServerChangeHostEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomCmd_5.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomChangeHosterCommand::execute() {
    const auto& request = event<PackRoomToServerChangeHostEvent>();
    PackRoomCmd_5 packet;
    packet.hostId = request.hostId;
    // An event with hostId 7 and roomId 3 asks for user 7 in target room 3.
    packet.targetRoomId = request.roomId;
    send(packet, PackModuleType::ROOM, PackRoomType::CHANGE_HOSTER,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
