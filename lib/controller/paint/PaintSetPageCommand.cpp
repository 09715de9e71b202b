/*
 * Spreads a page change to the parts that follow it. For the whiteboard the file record is moved
 * first, so that later handlers find it on the new page; other files skip that step.
 */
#include "lib/controller/paint/PaintSetPageCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintOpenToCmdEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/WhiteboardPages.h"

namespace vexa::lib {

void PaintSetPageCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void PaintSetPageCommand::execute() {
    const auto& request = event<PaintEvent>();
    const int fileId = request.fileId;
    const int page = WhiteboardPages::shown(fileId, request.filePage);
    if (WhiteboardPages::isWhiteboard(fileId)) {
        fileModel_->jumpTo(fileId, page);
        dispatch(PaintOpenToCmdEvent(PaintOpenToCmdEvent::OPEN, page));
    }
    // Carries the requested page, while the next two events carry the one shown() returned.
    dispatch(PaintEvent::of(PaintEvent::UPDATE_PAINT_PAGE_COUNT, fileId, request.filePage));
    dispatch(PaintEvent::of(PaintEvent::SYNC_PAINT_PAGE, fileId, page));
    dispatch(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, fileId, page));
}

} // namespace vexa::lib
