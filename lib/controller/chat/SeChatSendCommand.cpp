/*
 * Copies a chat record into a protocol packet, sends it to the classroom and logs what went out.
 * The shared send() of the base class takes the module, command and forward type as arguments, so
 * this command sets just the chat fields and the protocol header values.
 */
#include "lib/controller/chat/SeChatSendCommand.h"
#include "lib/events/packer/chat/PackChatToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/chat/PackChatCmdIn_1.h"
#include "lib/service/parse/chat/PackChatType.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vexa::lib {

void SeChatSendCommand::execute() {
    const ChatVOPtr chat = event<PackChatToServerEvent>().obj;
    // An event without a record is dropped before any packet is built.
    if (!chat) return;
    PackChatCmdIn_1 packet;
    // The record's own userId is not copied; the log below takes the sender and room from the
    // packet once send() has handled it.
    packet.toUserId = chat->toUserId;
    packet.timeStamp = chat->timeStamp;
    packet.content = chat->content;
    packet.contentType = chat->contentType;
    packet.nickName = chat->nickName;
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    // A failed send returns before the log, so an entry there means that send() accepted the
    // message.
    if (!send(packet, PackModuleType::CHAT, PackChatType::SEND_MESSAGE,
              PackCommandForwardType::FORWARD_IN_CLASSROOM))
        return;
    const QJsonObject json{{QStringLiteral("appModule"), packet.appModule},
                           {QStringLiteral("commandType"), packet.commandType},
                           {QStringLiteral("forwardType"), packet.forwardType},
                           {QStringLiteral("userId"), packet.userId},
                           {QStringLiteral("roomId"), packet.roomId},
                           {QStringLiteral("toUserId"), packet.toUserId},
                           {QStringLiteral("timeStamp"), packet.timeStamp},
                           {QStringLiteral("content"), packet.content},
                           {QStringLiteral("contentType"), packet.contentType},
                           {QStringLiteral("nickName"), packet.nickName}};
    Logger::log_fc(QStringLiteral("聊天"),
                   QStringLiteral("发送内容") +
                       QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

} // namespace vexa::lib
