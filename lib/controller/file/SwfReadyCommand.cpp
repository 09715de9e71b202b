/*
 * Stores the page and step counts that a shown container reports, then asks for the document to be
 * shown through a SYNC event. The user who opened the document also sends its state to the server.
 * A file that is missing or not a document is ignored.
 */
#include "lib/controller/file/SwfReadyCommand.h"

#include "lib/events/FileEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncFileStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/DocumentVO.h"

#include <numbers>

namespace vexa::lib {

void SwfReadyCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void SwfReadyCommand::execute() {
    const auto& ready = event<SwfFileEvent>();
    const auto files = fileModel_;
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(files->getFile(ready.id));
    if (!doc) return;
    files->updateFileTotalPage(ready.id, ready.totalPageNum);
    files->updateTotalFrames(ready.id, ready.totalFrames);
    // Only the opener reports, so the other participants do not send the same state again.
    if (doc->openUserId == OwnRoom::userId(*this)) {
        doc->currentPosition = std::numbers::e;
        PackFileToServerSyncFileStateEvent state(PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE);
        state.file = doc;
        dispatch(state);
    }
    // Sent for the opener and the others alike, after the counts are stored, so the view can rely
    // on them.
    FileEvent sync(FileEvent::SYNC);
    sync.fileId = ready.id;
    sync.file = doc;
    dispatch(sync);
}

} // namespace vexa::lib
