/*
 * Supplies the step back as the swipe's action and blocks it at the document's very start.
 */
#include "app/controller/file/SwipeUpCommand.h"

#include "lib/events/FilePlayerEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"

namespace vexa::app {

void SwipeUpCommand::resolve() {
    SwipeCommand::resolve();
    fileModel_ = inject<lib::IFileModel>();
}

QString SwipeUpCommand::action() const {
    return lib::FilePlayerEvent::UP_FRAME;
}

bool SwipeUpCommand::canMove() const {
    const auto doc = std::dynamic_pointer_cast<lib::DocumentVO>(fileModel_->getFile(fileId));
    // Page 2, frame 0 may still go back; page 0, frame 0 may not. Without a DocumentVO the swipe
    // passes.
    return !doc || doc->currentPage > 0 || doc->currentFrame > 0;
}

} // namespace vexa::app
