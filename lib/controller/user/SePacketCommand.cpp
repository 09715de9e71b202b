/*
 * Completes a packet record prepared by a derived command and passes its encoded frame to the
 * socket service. A command that overrides resolve() must still call this one, as send() needs
 * both services.
 */
#include "lib/controller/user/SePacketCommand.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/Logger.h"

#include <typeinfo>

namespace vexa::lib {

void SePacketCommand::resolve() {
    userModel_ = inject<IUserModel>();
    socketService_ = inject<ISocketService>();
}

bool SePacketCommand::send(PackCmdInVO& record, int appModule, int commandType, int forwardType,
                           int headerRoomId) {
    const IUserPtr self = userModel_->userself();
    if (!self) {
        Logger::error(
            QStringLiteral("error"),
            QStringLiteral("request %1/%2 not sent: no own participant").arg(appModule).arg(commandType));
        return false;
    }
    // The header is written into the caller's own record and has to be complete before encode()
    // reads it.
    record.appModule = appModule;
    record.commandType = commandType;
    record.forwardType = forwardType;
    record.userId = self->userId();
    // Zero counts as a given room: -1 yields the own room, while 0 or 9999 goes out as it is.
    record.roomId = headerRoomId >= 0 ? headerRoomId : self->roomId();
    auto socket = socketService_;
    const QByteArray frame = socket->encode(record);
    if (frame.isEmpty()) return false; // refused by its codec, which has logged why
    socket->callRemote(frame);
    // True means that the frame was handed over, not that the server has received it.
    return true;
}

void SePacketCommand::log(const QString& message) const {
    Logger::log(message);
}

} // namespace vexa::lib
