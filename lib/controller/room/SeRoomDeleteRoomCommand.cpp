/*
 * Sends the event's room id as the target of a delete request. Local rooms stay as they are here;
 * ReRoomDeleteRoomCommand removes the room when the server's notice is handled.
 */
#include "lib/controller/room/SeRoomDeleteRoomCommand.h"
#include "lib/events/packer/room/PackRoomToServerDeleteRoomEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomCmd_15.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomDeleteRoomCommand::execute() {
    PackRoomCmd_15 packet;
    packet.targetRoomId = event<PackRoomToServerDeleteRoomEvent>().roomId;
    send(packet, PackModuleType::ROOM, PackRoomType::DELETE_CLASSROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
