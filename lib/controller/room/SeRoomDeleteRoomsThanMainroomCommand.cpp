/*
 * Sends a plain PackCmdInVO with the all-session forward type; no list of rooms is sent and no
 * local room is removed here.
 */
#include "lib/controller/room/SeRoomDeleteRoomsThanMainroomCommand.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomDeleteRoomsThanMainroomCommand::execute() {
    PackCmdInVO packet;
    send(packet, PackModuleType::ROOM, PackRoomType::DELETE_ROOMS_THAN_MAINROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
