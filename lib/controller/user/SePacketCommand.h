#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/PackCmdInVO.h"
#include "lib/service/socket/ISocketService.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The common step of the request senders: stamp a packet record with its module, command and forward
// rule and with the own participant's id and current room, then encode it and hand it to the socket
// service, which writes it at once or queues it until the socket stands.
class SePacketCommand : public fw::Command {
protected:
    void resolve() override;
    // False (and nothing sent) when there is no own participant yet. The header room is the own
    // current room unless headerRoomId is given.
    bool send(PackCmdInVO& record, int appModule, int commandType, int forwardType, int headerRoomId = -1);
    void log(const QString& message) const;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISocketService> socketService_;
};

} // namespace vexa::lib
