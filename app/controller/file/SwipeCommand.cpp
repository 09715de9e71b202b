/*
 * Finds the own user's room and its focus document, then sends the subclass's action() for that
 * document as a FilePlayerEvent.
 */
#include "app/controller/file/SwipeCommand.h"

#include "lib/events/FilePlayerEvent.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

void SwipeCommand::resolve() {
    userModel_ = inject<lib::IUserModel>();
    roomModel_ = inject<lib::IRoomModel>();
}

void SwipeCommand::execute() {
    userself = userModel_->userself();
    room = userself ? roomModel_->getRoomById(userself->roomId()) : nullptr;
    fileId = room ? room->focusDocumentId : 0;
    // fileId must be set before canMove(), whose override in SwipeUpCommand looks the document up
    // by it.
    if (fileId <= 0 || !canMove()) return;
    lib::Logger::log_fc(QStringLiteral("file"), QStringLiteral("swipe %1 file %2").arg(action()).arg(fileId));
    dispatch(lib::FilePlayerEvent(action(), fileId));
}

} // namespace vexa::app
