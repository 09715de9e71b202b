/*
 * Lets a request for stored commands through only while the page's list in the drawing model is
 * empty. One held element is enough to stop it, so this is no way to refresh a page.
 */
#include "lib/controller/paint/PaintGetCommand.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetCmdsEvent.h"
#include "lib/paint/PaintModel.h"

namespace vexa::lib {

void PaintGetCommand::resolve() {
    paintModel_ = inject<PaintModel>();
}

void PaintGetCommand::execute() {
    const auto& request = event<PaintGetCommandEvent>();
    if (!paintModel_->getPaintById(request.fileId, request.pageId)->isEmpty()) return;
    PackPaintToServerGetCmdsEvent ask(PackPaintToServerGetCmdsEvent::GET_CMDS);
    ask.fileId = request.fileId;
    ask.pageId = request.pageId;
    dispatch(ask);
}

} // namespace vexa::lib
