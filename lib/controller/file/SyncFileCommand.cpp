/*
 * Brings one file's view to the page and frame recorded in its model entry. The file is looked up
 * by the event's id, and its type picks the kind of resource. A flash that the resource model
 * already has gets a SYNC event, while one it lacks is requested with a load-start and a
 * completion event. Bitmap and office types go through their load call on each run, followed by
 * the model's page update. The page event for the whiteboard goes out last.
 */
#include "lib/controller/file/SyncFileCommand.h"

#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void SyncFileCommand::resolve() {
    fileModel_ = inject<IFileModel>();
    resModel_ = inject<IResModel>();
}

void SyncFileCommand::execute() {
    const int fileId = event<FileEvent>().fileId;
    const auto files = fileModel_;
    const FileVOPtr file = files->getFile(fileId);
    if (!file) return;
    // Null for a file that is not a document; page, frame and totals then fall back to 0.
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
    const int page = doc ? doc->currentPage : 0;
    const int frame = doc ? doc->currentFrame : 0;
    // This address is both the lookup key and the load address in the switch, so the two calls of
    // a flash case must use the same one.
    const QString address = file->remoteUrl.contains(QLatin1String("from7niu"))
                                ? files->getCurrent7NiuFilePath(fileId)
                                : files->getCurrentFilePath(fileId);
    auto start = std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_START, file);
    Logger::log(QStringLiteral("SyncFileCommand id=%1 page=%2 frame=%3 frames=%4 url=%5")
                    .arg(fileId)
                    .arg(page)
                    .arg(frame)
                    .arg(doc ? doc->totalFrames : 0)
                    .arg(address));
    const auto res = resModel_;
    const auto image = [&] {
        return std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_IMAGE_COMPLETE, file);
    };
    switch (file->fileType) {
    case FileType::NORMAL_FLASH:
        // With page 3 and frame 12, a clip found here gets a SYNC carrying 3 and 12; a missing one
        // is requested with the file alone.
        if (res->getMovieClip(address)) {
            SwfFileEvent sync(SwfFileEvent::SYNC, fileId);
            sync.page = page;
            sync.frame = frame;
            sync.isplay = doc && doc->isPlay;
            dispatch(sync);
        } else {
            res->getMovieClip(address, {start, std::make_shared<FileLoadEvent>(
                                                   FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, file)});
        }
        break;
    case FileType::ISPRING_FLASH:
        if (res->getPPT(address)) {
            SwfFileEvent sync(SwfFileEvent::SYNC, fileId);
            sync.page = page;
            sync.frame = frame;
            dispatch(sync);
        } else {
            res->getPPT(address,
                        {start, std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_PPT_COMPLETE, file)});
        }
        break;
    case FileType::PDF:
    case FileType::PICTURE_PACKAGE:
    case FileType::PICUTURE:
        res->getBitmap(address, {start, image()});
        files->updateFileCurrentPage2View(fileId);
        break;
    case FileType::OFFICE:
        res->getOffice(address, {start, image()});
        files->updateFileTotalPage(fileId, doc ? doc->totalPageNum : 0);
        files->updateFileCurrentPage2View(fileId);
        break;
    default:
        break;
    }
    // Also reached for types the switch does not handle, since the default case only breaks.
    PaintEvent shown(PaintEvent::PAINT_SET_PAGE, page);
    shown.fileId = fileId;
    shown.filePage = page;
    dispatch(shown);
}

} // namespace vexa::lib
