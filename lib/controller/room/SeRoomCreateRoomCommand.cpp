/*
 * Sends a plain PackCmdInVO with the all-session forward type; the request carries no room id,
 * name or member list.
 */
#include "lib/controller/room/SeRoomCreateRoomCommand.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomCreateRoomCommand::execute() {
    PackCmdInVO packet;
    send(packet, PackModuleType::ROOM, PackRoomType::CREATE_ROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
