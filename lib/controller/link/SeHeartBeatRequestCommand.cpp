/*
 * Sends one heartbeat packet per run, filled from the own user and encoded by the same socket
 * service that sends it.
 */
#include "lib/controller/link/SeHeartBeatRequestCommand.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/PackCmdInVO.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/socket/ISocketService.h"

namespace vexa::lib {

void SeHeartBeatRequestCommand::resolve() {
    userModel_ = inject<IUserModel>();
    socketService_ = inject<ISocketService>();
}

void SeHeartBeatRequestCommand::execute() {
    const IUserPtr self = userModel_->userself();
    if (!self) return; // the session was left
    PackCmdInVO packet;
    packet.appModule = PackModuleType::HEART_BEAT;
    packet.commandType = 0;
    packet.forwardType = PackCommandForwardType::FORWARD_CALL;
    // User and room ids are read anew on each run, so a heartbeat after a room change carries the
    // new room.
    packet.userId = self->userId();
    packet.roomId = self->roomId();
    packet.magic = 8;
    packet.protocolType = 4;
    auto socket = socketService_;
    socket->callRemote(socket->encode(packet));
}

} // namespace vexa::lib
