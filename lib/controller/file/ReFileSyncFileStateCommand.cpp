/*
 * Applies a document state from the server to the file table and then tells the view. The table is
 * brought up to date first, so the events sent afterwards meet the new state. The whiteboard gets
 * only a drawing page event; other documents go through the focus, updateUI() and a file event. An
 * unknown file is ignored.
 */
#include "lib/controller/file/ReFileSyncFileStateCommand.h"

#include "lib/constants/FilePaintConstant.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/events/packer/file/PackFileSyncFileStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

#include <algorithm>

namespace vexa::lib {

void ReFileSyncFileStateCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void ReFileSyncFileStateCommand::execute() {
    const PackFileCmdOt_3& state = event<PackFileSyncFileStateEvent>().result;
    Logger::log_fc(
        QStringLiteral("file"),
        QStringLiteral("ReFileSyncFileState id=%1 status=%2 pages=%3 frames=%4 page=%5 frame=%6 opener=%7")
            .arg(state.id)
            .arg(state.status)
            .arg(state.totalPageNum)
            .arg(state.totalFrames)
            .arg(state.currentPage)
            .arg(state.currentFrame)
            .arg(state.openUserId));
    const auto files = fileModel_;
    const FileVOPtr file = files->getFile(state.id);
    if (!file) return;
    // Set before the document check, so a file that is not a document still gets its opener.
    file->openUserId = state.openUserId;
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
    if (!doc) return;
    doc->totalFrames = state.totalFrames;
    // The teacher's position is kept exactly as sent; the limits further down apply only to the
    // local cursor.
    doc->teacherPageId = state.currentPage;
    doc->teacherFrameId = state.currentFrame;

    files->updateFileStatus(state.id, state.status);
    // Stored ahead of jumpTo(), so the page count is already the new one when the cursor moves.
    files->updateFileTotalPage(state.id, state.totalPageNum);
    const bool whiteboard = state.id == FilePaintConstant::BLACKBOARD_FILE_ID;
    // Only the whiteboard's page is limited here: -1 becomes 0, and a page equal to
    // TOTAL_DRAFT_PAGE becomes the one before it.
    const int page = whiteboard ? std::clamp(state.currentPage, 0, FilePaintConstant::TOTAL_DRAFT_PAGE - 1)
                                : state.currentPage;
    files->jumpTo(state.id, page);
    // A step beyond the page's steps stops at its last one. An animation's step is a frame of its
    // clip, which its container keeps in range.
    int frame = std::max(0, state.currentFrame);
    // With 5 steps, step 7 becomes 4. A count of 0 sets no upper limit.
    if (doc->fileType != FileType::NORMAL_FLASH && doc->totalFrames > 0)
        frame = std::min(frame, doc->totalFrames - 1);
    files->updateFileCurrentFrame(state.id, frame);

    // The whiteboard leaves here, so it never takes the focus and sends no file event.
    if (whiteboard) {
        dispatch(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, state.id, page));
        return;
    }

    // A status other than OPEN or CLOSE stays a SYNC and leaves the focus as it is.
    QString type = FileEvent::SYNC;
    if (state.status == FileStatus::OPEN) {
        type = FileEvent::OPEN;
        OwnRoom::setFocus(*this, state.id);
        Logger::log_fc(QStringLiteral("file"), QStringLiteral("open file %1").arg(state.id));
    } else if (state.status == FileStatus::CLOSE) {
        type = FileEvent::CLOSE;
        OwnRoom::setFocus(*this, 0);
        Logger::log_fc(QStringLiteral("file"), QStringLiteral("close file %1").arg(state.id));
    }
    updateUI(state);
    FileEvent follow(type);
    follow.fileId = state.id;
    follow.file = doc;
    dispatch(follow);
}

} // namespace vexa::lib
