/*
 * Clamps the page in the whiteboard's record and gives -1 also when the record found is not a
 * DocumentVO.
 */
#include "lib/paint/WhiteboardPages.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"

namespace vexa::lib {

int WhiteboardPages::keepRecordInRange(IFileModel& files) {
    const auto board =
        std::dynamic_pointer_cast<DocumentVO>(files.getFile(FilePaintConstant::BLACKBOARD_FILE_ID));
    if (!board) return -1;
    board->currentPage = clamp(board->currentPage);
    return board->currentPage;
}

} // namespace vexa::lib
