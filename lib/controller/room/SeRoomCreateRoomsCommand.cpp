/*
 * Turns the event's mode, groups and members into one packet, so a whole grouping goes out in a
 * single request.
 */
#include "lib/controller/room/SeRoomCreateRoomsCommand.h"
#include "lib/events/packer/room/PackRoomToServerCreateRoomsEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomCmd_12.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomCreateRoomsCommand::execute() {
    const auto& request = event<PackRoomToServerCreateRoomsEvent>();
    PackRoomCmd_12 packet;
    packet.mode = request.mode;
    packet.groups = request.groups;
    packet.members = request.members;
    // Uses the call forward type, unlike the single-room request, which uses the all-session one.
    send(packet, PackModuleType::ROOM, PackRoomType::CREATE_ROOMS, PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
