/*
 * Turns a login request into a connection attempt, a running answer timeout and one encoded
 * packet. The request is checked before the socket is touched, so a missing record or a bad port
 * leaves the present connection as it is. After the checks the order is connect, awaitLogin,
 * encode, callRemote.
 */
#include "lib/controller/meeting/SeMeetingConnectCommand.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/parse/meeting/PackMeetingType.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SeMeetingConnectCommand::resolve() {
    socketService_ = inject<ISocketService>();
}

void SeMeetingConnectCommand::execute() {
    const auto& request = event<PackMeetingToServerEvent>();
    if (!request.userVo || !request.meetingVo) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("SeMeetingConnectCommand without user or meeting"));
        return;
    }
    const int port = request.meetingVo->remote_port;
    // Ports 1 to 65535 pass. A value such as 70000 cut to 16 bits would become 4464, a different
    // but valid port, so it is refused rather than passed on.
    if (port < 1 || port > 65535) {
        Logger::error(QStringLiteral("pack"),
                      QStringLiteral("remote_port out of range: ") + QString::number(port));
        // Hook for subclasses, called after the log entry; whatever it does, execute() returns
        // without connecting.
        refusePort(port);
        return;
    }
    auto socket = socketService_;
    socket->connect(request.meetingVo->remote_url, request.meetingVo->remote_port);

    PackMeetingCmd_1 packet;
    packet.appModule = PackModuleType::MEETING;
    packet.commandType = PackMeetingType::USER_CONNECT;
    packet.forwardType = PackCommandForwardType::FORWARD_CALL;
    packet.forwardUserList.reset();
    packet.roomId = 0;
    packet.userId = request.userVo->userId;
    packet.userVo = request.userVo;
    packet.meetingVo = request.meetingVo;

    // This JSON object serves the log only; the bytes sent come from encode(). It is logged before
    // encoding, so a logged request may still have been refused by the codec.
    const QJsonObject obj{{QStringLiteral("appModule"), packet.appModule},
                          {QStringLiteral("commandType"), packet.commandType},
                          {QStringLiteral("forwardType"), packet.forwardType},
                          {QStringLiteral("roomId"), packet.roomId},
                          {QStringLiteral("userId"), packet.userId},
                          {QStringLiteral("userVo"), RecordJson::user(packet.userVo.get())},
                          {QStringLiteral("meetingVo"), RecordJson::meeting(packet.meetingVo.get())}};
    Logger::log(QStringLiteral("[登录][lib] SeMeetingConnectCommand 请求登录会议:") + RecordJson::text(obj));

    // A server that takes the connection and never answers must not leave the spinner for ever.
    socket->awaitLogin(ClientConfig::loginTimeout);
    const QByteArray frame = socket->encode(packet);
    // The wait started by awaitLogin() is not cancelled here.
    if (frame.isEmpty()) return; // refused by the codec, which has logged why
    socket->callRemote(frame);
}

void SeMeetingConnectCommand::refusePort(int) {}

} // namespace vexa::lib
