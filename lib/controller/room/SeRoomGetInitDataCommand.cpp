/*
 * Puts the event's room id into a packet, logs it and sends it with the call forward type.
 * GetSelfRoomInitData raises such an event for the own room.
 */
#include "lib/controller/room/SeRoomGetInitDataCommand.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/room/PackRoomCmd_3.h"
#include "lib/service/parse/room/PackRoomType.h"

namespace vexa::lib {

void SeRoomGetInitDataCommand::execute() {
    PackRoomCmd_3 packet;
    packet.targetRoomId = event<PackRoomToServerGetInitDataEvent>().roomId;
    // Built from the packet rather than the event, so the log shows the id being sent.
    log(QStringLiteral("[登录][lib] SeRoomGetInitDataCommand obj = {\"targetRoomId\":%1}")
            .arg(packet.targetRoomId));
    send(packet, PackModuleType::ROOM, PackRoomType::GET_CLASSROOM_INITIAL_DATA,
         PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
