/*
 * Copies the user, the target room and the last room from the event into a join packet, logs them
 * in two places and sends the packet.
 */
#include "lib/controller/user/SeUserJoinRoomCommand.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_1.h"
#include "lib/service/parse/user/PackUserType.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SeUserJoinRoomCommand::execute() {
    const auto& request = event<PackUserToServerJoinRoomEvent>();
    PackUserCmd_1 packet;
    packet.joinUserId = request.userId;
    packet.joinRoomId = request.roomId;
    packet.lastRoomId = request.lastRoomId;
    const QString obj = QStringLiteral("{\"joinUserId\":%1,\"joinRoomId\":%2,\"lastRoomId\":%3}")
                            .arg(packet.joinUserId)
                            .arg(packet.joinRoomId)
                            .arg(packet.lastRoomId);
    // Logged before sending, so the entry appears even when send() returns false.
    log(QStringLiteral("[登录][lib] SeUserJoinRoomCommand obj=") + obj);
    Logger::log_fc(QStringLiteral("group"), QStringLiteral("[登录] SeUserJoinRoomCommand obj=") + obj);
    // No header room is passed, so the header names the own current room and the body the target:
    // a user still in room 2 who joins 5 sends 2 in the header and 5 in joinRoomId.
    send(packet, PackModuleType::USER, PackUserType::USER_JOIN_ROOM,
         PackCommandForwardType::FORWARD_ALL_SESSION);
}

} // namespace vexa::lib
