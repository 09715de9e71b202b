/*
 * Switches the drawing layer to a page, using the page number that WhiteboardPages::shown() allows
 * rather than the one asked for. Held elements are replayed at once; otherwise the page stays
 * blank until stored commands arrive.
 */
#include "lib/controller/paint/SetPaintIndexCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/paint/WhiteboardPages.h"

namespace vexa::lib {

void SetPaintIndexCommand::resolve() {
    fileModel_ = inject<IFileModel>();
    paintModel_ = inject<PaintModel>();
}

void SetPaintIndexCommand::execute() {
    const auto& request = event<SetPaintIndexEvent>();
    const int fileId = request.fileId;
    const int page = WhiteboardPages::shown(fileId, request.filePage);
    // A corrected number means the request was outside the whiteboard's pages, so the file record
    // is brought into range as well.
    if (WhiteboardPages::isWhiteboard(fileId) && page != request.filePage)
        WhiteboardPages::keepRecordInRange(*fileModel_);

    // The reset must come before the replay, or the new page would be drawn over the old one.
    dispatch(PaintEvent::of(PaintEvent::PAINT_RESET_CMD, fileId, page, page));
    const PaintListPtr elements = paintModel_->getPaintById(fileId, page);
    if (!elements->isEmpty()) {
        dispatch(PaintEvent::of(PaintEvent::PAINT_PAGE_CHANGLE, fileId, page, QVariant::fromValue(elements)));
        dispatch(PaintEvent::of(PaintEvent::UPDATE_PAINT_PAGE_COUNT, fileId, page));
    } else {
        dispatch(PaintGetCommandEvent(PaintGetCommandEvent::PAINT_GET_COMMAND, fileId, page));
    }
}

} // namespace vexa::lib
