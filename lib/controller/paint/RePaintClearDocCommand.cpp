/*
 * Carries out a page clear announced by the server. The visible layer is reset only if the page is
 * on show, while the drawing model is emptied in any case, so a hidden page does not bring its old
 * drawings back when opened.
 */
#include "lib/controller/paint/RePaintClearDocCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/file/DocumentVO.h"

namespace vexa::lib {

void RePaintClearDocCommand::resolve() {
    fileModel_ = inject<IFileModel>();
    paintModel_ = inject<PaintModel>();
}

void RePaintClearDocCommand::execute() {
    const PackPaintClearCmdOut& cleared = event<PackPaintGetClearEvent>().data;
    // Null for an unknown file or one that is no document; the layer reset is then skipped.
    const auto document = std::dynamic_pointer_cast<DocumentVO>(fileModel_->getFile(cleared.fileId));
    if (document && document->currentPage == cleared.pageId)
        dispatch(PaintEvent::of(PaintEvent::PAINT_RESET_DATA_CMD, cleared.fileId, cleared.pageId));
    paintModel_->clearPaint(cleared.fileId, cleared.pageId, true);
    dispatch(PaintEvent::of(PaintEvent::UPDATE_PAINT_PAGE_COUNT, cleared.fileId, cleared.pageId));
}

} // namespace vexa::lib
