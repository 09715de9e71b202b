/*
 * Completes a screen-share record that the caller has already filled, sends it to the others in
 * the classroom and logs what was sent. Room, stream name, size and on flag must therefore be set
 * before the event is raised.
 */
#include "lib/controller/system/SeSystemSyncScreenShareCommand.h"
#include "lib/events/packer/system/PackSystemToServerEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/system/PackSystemCmd_11.h"
#include "lib/service/parse/system/PackSystemType.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vexa::lib {

void SeSystemSyncScreenShareCommand::execute() {
    // Gives null when the event carries no record or one of another type, and nothing is sent
    // then.
    const auto share = std::dynamic_pointer_cast<PackSystemCmd_11>(event<PackSystemToServerEvent>().vo);
    if (!share) return;
    // share points to the event's own record, not a copy, so other holders of it see these two
    // fields change.
    share->magic = 8;
    share->protocolType = PackProtocolType::COMMAND_PROTOCOL;
    if (!send(*share, PackModuleType::SYSTEM, PackSystemType::SYNC_SCREEN_SHARE_ON,
              PackCommandForwardType::FORWARD_IN_CLASSROOM_EXCEPT_SENDER))
        return;
    // Built after send, so the log shows the record as it stands once send is done; a failed send
    // leaves no line here.
    const QJsonObject json{{QStringLiteral("appModule"), share->appModule},
                           {QStringLiteral("commandType"), share->commandType},
                           {QStringLiteral("forwardType"), share->forwardType},
                           {QStringLiteral("userId"), share->userId},
                           {QStringLiteral("roomId"), share->roomId},
                           {QStringLiteral("screenShareName"), share->screenShareName},
                           {QStringLiteral("isOn"), share->isOn},
                           {QStringLiteral("screenWidth"), share->screenWidth},
                           {QStringLiteral("screenHeight"), share->screenHeight}};
    log(QStringLiteral("SeSystemSyncScreenShareCommand :") +
        QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

} // namespace vexa::lib
