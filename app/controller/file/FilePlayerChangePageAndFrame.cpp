/*
 * Applies one player event to the file model's cursor and asks for a redraw by sending
 * FileEvent::SYNC with the document. execute() marks the document SYNC, applies the single move
 * that the event type names, then compares the cursor with where it stood before. An id that
 * yields no DocumentVO ends the run before any state is touched.
 */
#include "app/controller/file/FilePlayerChangePageAndFrame.h"

#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

#include <algorithm>

namespace vexa::app {

using namespace lib;

void FilePlayerChangePageAndFrame::resolve() {
    fileModel_ = inject<IFileModel>();
}

void FilePlayerChangePageAndFrame::execute() {
    const auto& action = event<FilePlayerEvent>();
    const auto files = fileModel_;
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(files->getFile(action.fileId));
    if (!doc) return;
    files->updateFileStatus(doc->id, FileStatus::SYNC);
    // Read before the move, because the comparison at the end reads the same doc after the model
    // has moved it.
    const int pageBefore = doc->currentPage;
    const int frameBefore = doc->currentFrame;

    const QString& type = action.type();
    if (type == FilePlayerEvent::NEXT_PAGE) {
        files->nextPage(doc->id);
    } else if (type == FilePlayerEvent::PREV_PAGE) {
        files->prevPage(doc->id, true);
    } else if (type == FilePlayerEvent::CLICK_COMBOBOX) {
        // For an isKids document, PLAY replaces the SYNC status set above, before the jump is
        // made.
        if (doc->isKids) files->updateFileStatus(doc->id, FileStatus::PLAY);
        files->jumpTo(doc->id, action.pageId);
    } else if (type == FilePlayerEvent::NEXT_FRAME) {
        files->nextFrame(doc->id);
    } else if (type == FilePlayerEvent::UP_FRAME) {
        files->prevFrame(doc->id);
    } else if (type == FilePlayerEvent::TEACHER_BTN_CLICK) {
        files->jumpTo(doc->id, doc->teacherPageId);
        // The stored step may be -1 (no step yet) or beyond the page; the cursor stays inside it.
        int frame = std::max(0, doc->teacherFrameId);
        // With totalFrames 5 a stored 7 becomes 4, and a stored -1 has already become 0. A
        // NORMAL_FLASH document, or one whose totalFrames is 0, gets only the lower bound.
        if (doc->fileType != FileType::NORMAL_FLASH && doc->totalFrames > 0)
            frame = std::min(frame, doc->totalFrames - 1);
        doc->currentFrame = frame;
    } else {
        return;
    }
    Logger::log_fc(QStringLiteral("file"),
                   QStringLiteral("FilePlayerChangePageAndFrame %1 page %2->%3 frame %4->%5")
                       .arg(type)
                       .arg(pageBefore)
                       .arg(doc->currentPage)
                       .arg(frameBefore)
                       .arg(doc->currentFrame));
    // A cursor that began at frame 0 sends SYNC even if nothing moved; one that stays at page 2,
    // frame 3 sends none.
    if (doc->currentPage != pageBefore || doc->currentFrame != frameBefore || frameBefore == 0) {
        FileEvent sync(FileEvent::SYNC);
        sync.fileId = doc->id;
        sync.file = doc;
        dispatch(sync);
    }
}

} // namespace vexa::app
