/*
 * Stores the tab chosen by the teacher on the own room's record and tells the view to select it.
 * The record is written first, so a listener that reads the room finds the new tab, and
 * TopTabUpdateCommand can take it from there later. Without a notice, an own user or a room
 * record, no event is sent.
 */
#include "lib/controller/system/ReSystemSyncNavTabCommand.h"

#include "lib/events/TopTabSelectedToViewEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/system/PackSystemOut_9.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vexa::lib {

void ReSystemSyncNavTabCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
}

void ReSystemSyncNavTabCommand::execute() {
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    const auto* notice = std::any_cast<PackSystemOut_9>(&event<PackSystemEvent>().value);
    const IUserPtr self = userModel_->userself();
    if (!notice || !self) return;
    // Set before the room lookup, so tab holds the notice's value even when roomvo ends up null.
    tab = notice->focusNavigationTab;
    roomvo = roomModel_->getRoomById(self->roomId());
    if (!roomvo) {
        Logger::log(QStringLiteral("ReSystemSyncNavTab4Web: own room %1 not listed yet").arg(self->roomId()));
        return;
    }
    roomvo->focusNavigationTab = tab;
    const QJsonObject json{{QStringLiteral("focusNavigationTab"), notice->focusNavigationTab},
                           {QStringLiteral("sendUserID"), notice->sendUserID}};
    Logger::log(QStringLiteral("ReSystemSyncNavTab4Web:") +
                QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    dispatch(TopTabSelectedToViewEvent(TopTabSelectedToViewEvent::SELECTED, tab));
}

} // namespace vexa::lib
