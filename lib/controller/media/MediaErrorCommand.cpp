/*
 * Supplies the alert and its text for a failed player and reacts to the confirm button. Confirming
 * looks up the file that has the room's focus at that moment and dispatches a close for it,
 * followed by a state sync if the own user opened the file.
 */
#include "lib/controller/media/MediaErrorCommand.h"

#include "lib/constants/AlertConstants.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncMediaStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

void MediaErrorCommand::resolve() {
    ErrorCommand::resolve();
    fileModel_ = inject<IFileModel>();
}

AlertVOPtr MediaErrorCommand::alertVo() {
    return confirmAlert(QStringLiteral(""), AlertConstants::REPEAT);
}

QString MediaErrorCommand::msg() {
    return LanguageUtil::getInstance().getText(574);
}

void MediaErrorCommand::confirm() {
    const RoomVOPtr room = OwnRoom::of(*this);
    if (!room || room->focusMediaId == 0) return;
    // The cast gives null for a file that is not media, as it does when no file is found.
    const auto file = std::dynamic_pointer_cast<MediaVO>(fileModel_->getFile(room->focusMediaId));
    if (!file) return;
    MediaEvent close(MediaEvent::CLOSE);
    close.fileId = file->id;
    close.file = file;
    dispatch(close);
    // The sync is left to the participant who opened the file, so the others do not report the
    // same close.
    if (OwnRoom::userId(*this) == file->openUserId) {
        PackFileToServerSyncMediaStateEvent sync(PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE);
        sync.file = file;
        dispatch(sync);
    }
}

} // namespace vexa::lib
