/*
 * Stores an incoming drawing command and draws it if its page is current. The model is updated
 * before the page check, so commands for hidden pages are kept and appear once their page is
 * opened.
 */
#include "lib/controller/paint/UpdtePaintCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/file/DocumentVO.h"

namespace vexa::lib {

void UpdtePaintCommand::resolve() {
    paintModel_ = inject<PaintModel>();
    fileModel_ = inject<IFileModel>();
}

void UpdtePaintCommand::execute() {
    // Yields null when the event's data holds some other type.
    const CommandVoPtr command = event<PaintEvent>().data.value<CommandVoPtr>();
    if (!command) return;
    paintModel_->updateServicePaintList(command);
    const auto document = std::dynamic_pointer_cast<DocumentVO>(fileModel_->getFile(command->fileId));
    if (!document || document->currentPage != command->pageIndex) return; // shown when its page is
    dispatch(PaintEvent::of(PaintEvent::PAINT_DRAW_COMPLETE, command->fileId, command->pageIndex,
                            QVariant::fromValue(command)));
}

} // namespace vexa::lib
