/*
 * Sends a plain PackCmdInVO with the all-session forward type; the local participant is not moved
 * to another room here.
 */
#include "lib/controller/room/SeRoomTempBackToMainRoomCommand.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomTempBackToMainRoomCommand::execute() {
    PackCmdInVO packet;
    send(packet, PackModuleType::ROOM, PackRoomType::TEMP_BACK_TO_MAINROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
