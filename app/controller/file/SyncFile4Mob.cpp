/*
 * Redraws a document at the cursor the model holds now, without moving that cursor or changing the
 * focus. The file type picks the route: a page picture request, a direct SYNC to a clip that is
 * already loaded, or a slide show load. The drawing layer is then told the page and asked for that
 * page's commands, whatever the type. An id without a file ends the run with no event sent.
 */
#include "app/controller/file/SyncFile4Mob.h"

#include "app/controller/file/DocumentLoad.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace lib;

void SyncFile4Mob::resolve() {
    fileModel_ = inject<IFileModel>();
    resModel_ = inject<IResModel>();
}

void SyncFile4Mob::execute() {
    const int fileId = event<FileEvent>().fileId;
    const auto files = fileModel_;
    const FileVOPtr file = files->getFile(fileId);
    if (!file) return;
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
    // The cursor is read once here; the clip sync and both drawing events use this page, and a
    // file that is not a DocumentVO counts as page 0.
    const int page = doc ? doc->currentPage : 0;
    const QString address = files->getCurrentFilePath(fileId);
    auto start = std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_START, file);
    Logger::log_fc(QStringLiteral("file"), QStringLiteral("SyncFile4Mob page=%1 frame=%2 frames=%3 url=%4")
                                               .arg(page)
                                               .arg(doc ? doc->currentFrame : 0)
                                               .arg(doc ? doc->totalFrames : 0)
                                               .arg(address));
    const auto res = resModel_;
    switch (file->fileType) {
    case FileType::PDF:
    case FileType::PICTURE_PACKAGE:
    case FileType::PICUTURE:
        DocumentLoad::requestPagePicture(*res, address, start, file, QStringLiteral("SyncFile4Mob"));
        files->updateFileCurrentPage2View(fileId);
        break;
    case FileType::NORMAL_FLASH:
        // This leaves only the switch, so the drawing layer still follows to the page when there
        // is no clip address.
        if (address.isEmpty()) break;
        // A probe without events queues the load when the clip is neither loaded nor loading; the
        // request that follows then waits on that same load and gets its completion from it.
        if (res->getMovieClip(address)) {
            // A loaded clip needs no load events: page, frame and play state go straight to it,
            // and the start event stays unused.
            SwfFileEvent sync(SwfFileEvent::SYNC, fileId);
            sync.page = page;
            sync.frame = doc ? doc->currentFrame : 0;
            sync.isplay = doc && doc->isPlay;
            dispatch(sync);
        } else {
            // The clip is not there yet, so no SYNC is sent now; the start event and the file go
            // with the request instead.
            DocumentLoad::requestClip(*res, address, start, file);
        }
        break;
    case FileType::ISPRING_FLASH:
        if (doc) doc->isPPT = true;
        dispatch(DocumentLoad::slideShowLoad(file, start));
        break;
    default:
        break;
    }

    // The page is set before its commands are requested, so the drawing layer is already on that
    // page when they are asked for.
    PaintEvent shown(PaintEvent::PAINT_SET_PAGE, page);
    shown.fileId = fileId;
    shown.filePage = page;
    dispatch(shown);
    dispatch(PaintGetCommandEvent(PaintGetCommandEvent::PAINT_GET_COMMAND, fileId, page));
}

} // namespace vexa::app
