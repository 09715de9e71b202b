/*
 * Prepares a page for showing by requesting its stored commands if the drawing model has none. The
 * show event goes out in either case, without waiting for the server's answer, so a page may first
 * appear empty.
 */
#include "lib/controller/paint/PaintCheckPageDataCommand.h"
#include "lib/events/PaintCheckPageDataEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/paint/PaintModel.h"

namespace vexa::lib {

void PaintCheckPageDataCommand::resolve() {
    paintModel_ = inject<PaintModel>();
}

void PaintCheckPageDataCommand::execute() {
    const auto& request = event<PaintCheckPageDataEvent>();
    if (paintModel_->getPaintById(request.fileId, request.pageId)->isEmpty())
        dispatch(
            PaintGetCommandEvent(PaintGetCommandEvent::PAINT_GET_COMMAND, request.fileId, request.pageId));
    dispatch(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, request.fileId, request.pageId));
}

} // namespace vexa::lib
