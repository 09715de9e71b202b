/*
 * Closes a document locally and tells the drawing tools and the loader about it. Clearing the
 * focus and cancelling the load happen for any file id, while the status, the teacher's position
 * and the drawing events need the file to be in the table.
 */
#include "lib/controller/file/CloseFileCommand.h"

#include "lib/constants/FileStatus.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/DocumentVO.h"

namespace vexa::lib {

void CloseFileCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void CloseFileCommand::execute() {
    const int fileId = event<FileEvent>().fileId;
    const auto files = fileModel_;
    const FileVOPtr file = files->getFile(fileId);
    OwnRoom::setFocus(*this, 0);
    if (file) {
        files->updateFileStatus(fileId, FileStatus::CLOSE);
        // Only a DocumentVO carries the teacher's position; other kinds of file skip the reset.
        if (auto doc = std::dynamic_pointer_cast<DocumentVO>(file)) {
            doc->teacherPageId = 0;
            doc->teacherFrameId = 0;
        }
        dispatch(PaintToolEvent(PaintToolEvent::CLOSE_FILE, fileId));
        dispatch(PaintEvent(PaintEvent::PAINT_BRUSH_SELECT_CANCEL));
    }
    // Stays outside the check, so a load is cancelled even when the file is not in the table.
    dispatch(FileLoadEvent(FileLoadEvent::CANCEL_LOADING));
}

} // namespace vexa::lib
