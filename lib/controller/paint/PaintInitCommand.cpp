/*
 * Brings up the whiteboard at a page that is first forced into the valid range. The show event and
 * the request for stored commands both use that corrected page.
 */
#include "lib/controller/paint/PaintInitCommand.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/WhiteboardPages.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void PaintInitCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void PaintInitCommand::execute() {
    const int page = WhiteboardPages::keepRecordInRange(*fileModel_);
    // A negative page means that the whiteboard is not in the file list, so neither event is sent.
    if (page < 0) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("PaintInitCommand: the file list holds no whiteboard %1")
                          .arg(FilePaintConstant::BLACKBOARD_FILE_ID));
        return;
    }
    dispatch(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, FilePaintConstant::BLACKBOARD_FILE_ID, page));
    dispatch(PaintGetCommandEvent(PaintGetCommandEvent::PAINT_GET_COMMAND,
                                  FilePaintConstant::BLACKBOARD_FILE_ID, page));
}

} // namespace vexa::lib
