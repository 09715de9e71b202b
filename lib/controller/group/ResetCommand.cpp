/*
 * Takes down the room's view in steps that need more and more state. Clearing the views and
 * closing the streams need neither user nor room, the raised hand needs the own user, and the
 * focused files need his room. A missing user or room ends the run at that point with a log line,
 * and the steps before it stay done.
 */
#include "lib/controller/group/ResetCommand.h"

#include "framework/CommandMap.h"
#include "lib/controller/group/ClearAllViewCommand.h"
#include "lib/controller/group/FocusedFiles.h"
#include "lib/events/FileEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ResetCommand::resolve() {
    streamModel_ = inject<IStreamModel>();
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
    fileModel_ = inject<IFileModel>();
}

void ResetCommand::execute() {
    commandMap().execute<ClearAllViewCommand>();
    streamModel_->closeAll();

    const IUserPtr self = userModel_->userself();
    if (!self) {
        Logger::log_fc(QStringLiteral("group"), QStringLiteral("ResetCommand: no own user"));
        return;
    }
    userModel_->stopHandsUp(self->roomId(), self->userId());

    const RoomVOPtr room = roomModel_->getRoomById(self->roomId());
    if (!room) {
        Logger::log_fc(QStringLiteral("group"),
                       QStringLiteral("ResetCommand: own room %1 is not in the room list, its focus is kept")
                           .arg(self->roomId()));
        return;
    }
    const auto files = fileModel_;
    // Media and document are closed independently, so a null from one lookup does not hold back
    // the other. The event carries both the id and the file, as InitGroupCommand's OPEN events do.
    if (const FileVOPtr media =
            FocusedFiles::media(*files, room->focusMediaId, QStringLiteral("ResetCommand"))) {
        MediaEvent close(MediaEvent::CLOSE);
        close.fileId = media->id;
        close.file = media;
        dispatch(close);
    }
    if (const FileVOPtr document =
            FocusedFiles::document(*files, room->focusDocumentId, QStringLiteral("ResetCommand"))) {
        FileEvent close(FileEvent::CLOSE);
        close.fileId = document->id;
        close.file = document;
        dispatch(close);
    }
}

} // namespace vexa::lib
