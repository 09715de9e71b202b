/*
 * Follows an animation that changed its page by itself. The step count of the new page is stored
 * on every client that has the document, but only the user who opened it moves the cursor, reports
 * the state to the server and switches the drawing page.
 */
#include "lib/controller/file/SwfChangeCommand.h"

#include "lib/constants/FileStatus.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncFileStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SwfChangeCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void SwfChangeCommand::execute() {
    const auto& change = event<SwfFileEvent>();
    const auto files = fileModel_;
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(files->getFile(change.id));
    if (!doc) return;
    // The list holds one step count per page: with {3, 5}, page 1 gives 5, while page 2 or -1
    // gives 0. An empty list leaves the old count.
    if (!change.totalFrames.isEmpty())
        doc->totalFrames = change.page >= 0 && change.page < change.totalFrames.size()
                               ? change.totalFrames.at(change.page)
                               : 0;
    // Without the opener check, each participant's client would report its own page as the
    // document's state.
    if (!change.toServer || doc->openUserId != OwnRoom::userId(*this)) return;
    // Done before the state is sent; a status other than OPEN is left alone.
    if (doc->status == FileStatus::OPEN) files->updateFileStatus(doc->id, FileStatus::PLAY);
    files->jumpTo(doc->id, change.page);
    files->updateFileCurrentFrame(doc->id, change.frame);
    Logger::log_fc(
        QStringLiteral("file"),
        QStringLiteral("SwfChangeCommand page=%1 frame=%2").arg(doc->currentPage).arg(doc->currentFrame));
    PackFileToServerSyncFileStateEvent state(PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE);
    state.file = doc;
    dispatch(state);
    // Takes the page from the document after jumpTo(), not from the event, so the drawing layer
    // matches the page the table holds.
    PaintEvent page(PaintEvent::PAINT_SET_PAGE, doc->currentPage);
    page.fileId = doc->id;
    page.filePage = doc->currentPage;
    dispatch(page);
}

} // namespace vexa::lib
