/*
 * Brings a document to the front: it records the focus, points the drawing layer at the current
 * page, requests the content by file type and ends with the paint index and tool events. One
 * LOAD_START event is built up front and handed to whichever loader the type selects. The page is
 * read once, so the drawing events before and after the load request name the same one.
 */
#include "app/controller/file/OpenFile4Mob.h"

#include "app/controller/file/DocumentLoad.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/model/IResModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace lib;

void OpenFile4Mob::resolve() {
    fileModel_ = inject<IFileModel>();
    resModel_ = inject<IResModel>();
}

void OpenFile4Mob::execute() {
    const auto& open = event<FileEvent>();
    const int fileId = open.fileId;
    const auto files = fileModel_;
    const FileVOPtr file = files->getFile(fileId);
    // The looked-up file is written back into the event, so whoever reads the event afterwards
    // finds it there, or null if the lookup failed.
    open.file = file;
    // The focus is set before the null check, so an id that is not in the table still becomes the
    // focus, although nothing is loaded for it.
    OwnRoom::setFocus(*this, fileId);
    if (!file) {
        Logger::error(QStringLiteral("file"),
                      QStringLiteral("OpenFile4Mob no file %1 in the table").arg(fileId));
        return;
    }
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
    const QString address = files->getCurrentFilePath(fileId);
    // A file that is not a DocumentVO has no cursor and is treated as standing on page 0.
    const int page = doc ? doc->currentPage : 0;

    PaintEvent index(PaintEvent::SET_PAINT_PAGE_INDEX);
    index.fileId = fileId;
    index.filePage = page;
    dispatch(index);

    auto start = std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_START, file);
    Logger::log_fc(QStringLiteral("file"),
                   QStringLiteral("OpenFile4Mob id=%1 url=%2").arg(fileId).arg(address));

    const auto res = resModel_;
    switch (file->fileType) {
    case FileType::PDF:
    case FileType::PICTURE_PACKAGE:
    case FileType::PICUTURE:
        DocumentLoad::requestPagePicture(*res, address, start, file, QStringLiteral("OpenFile4Mob"));
        files->updateFileTotalPage(fileId, doc ? doc->totalPageNum : 0);
        files->updateFileCurrentPage2View(fileId);
        break;
    case FileType::NORMAL_FLASH:
        if (doc) {
            doc->isKids = true;
            // Both PLAY and OPEN count as playing; a document left at SYNC, for example, opens
            // with isPlay false.
            doc->isPlay = doc->status == FileStatus::PLAY || doc->status == FileStatus::OPEN;
        }
        // Without an address no clip is requested, but the drawing events below are still sent.
        if (!address.isEmpty()) DocumentLoad::requestClip(*res, address, start, file);
        break;
    case FileType::ISPRING_FLASH:
        if (doc) doc->isPPT = true;
        // Slide shows take another route: the load is dispatched as an event instead of being
        // requested from res here, and the start event goes along with it.
        dispatch(DocumentLoad::slideShowLoad(file, start));
        break;
    default:
        break;
    }

    dispatch(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, fileId, page));
    dispatch(PaintToolEvent(PaintToolEvent::OPEN_FILE, fileId, page));
}

} // namespace vexa::app
