/*
 * Sends a plain PackCmdInVO with the all-session forward type; the module and command constants
 * alone tell the server what is wanted.
 */
#include "lib/controller/room/SeRoomBackToGroupCommand.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomBackToGroupCommand::execute() {
    PackCmdInVO packet;
    send(packet, PackModuleType::ROOM, PackRoomType::BACK_TO_GROUP,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
