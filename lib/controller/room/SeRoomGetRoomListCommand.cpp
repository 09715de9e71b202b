/*
 * Copies the index range of the event into a packet and sends it with the call forward type.
 */
#include "lib/controller/room/SeRoomGetRoomListCommand.h"
#include "lib/events/packer/room/PackRoomToServerGetRoomListEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomCmd_4.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomGetRoomListCommand::execute() {
    const auto& request = event<PackRoomToServerGetRoomListEvent>();
    PackRoomCmd_4 packet;
    // The range is passed on unchanged; GetMeetingRooms uses 0 and 0 to ask for the whole list.
    packet.start = request.startIndex;
    packet.end = request.endIndex;
    send(packet, PackModuleType::ROOM, PackRoomType::GET_ROOM_LIST, PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
