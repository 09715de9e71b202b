/*
 * Opens a confirmation alert for clearing a page. Nothing is cleared or sent by execute() itself:
 * the request leaves from the confirm button's callback, which may run long after this command has
 * ended.
 */
#include "lib/controller/paint/PaintClearAllCommand.h"
#include "framework/EventDispatcher.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/packer/paint/PackPaintToServerClearCmdEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void PaintClearAllCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void PaintClearAllCommand::execute() {
    const auto& request = event<PaintEvent>();
    // Copied out as plain numbers, because the callback must not refer to the event after
    // execute() returns.
    const int fileId = request.fileId;
    const int page = request.filePage;
    auto vo = std::make_shared<AlertVO>();
    vo->title = LanguageUtil::getInstance().getText(560);
    vo->depictStr = LanguageUtil::getInstance().getText(337);
    vo->closeIsShow = true;
    // The button outlives this command: it holds the bus and the file table, not the command.
    fw::EventDispatcher* events = &bus();
    std::shared_ptr<IFileModel> files = fileModel_;
    // The document is looked up at the click, not when the alert opens, so the request carries the
    // frame current at that moment. A file that has gone by then is logged and nothing is sent.
    vo->typeArr.append(AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [events, files, fileId, page] {
        const auto document = std::dynamic_pointer_cast<DocumentVO>(files->getFile(fileId));
        if (!document) {
            Logger::error(QStringLiteral("error"),
                          QStringLiteral("PaintClearAllCommand: no document %1 to clear").arg(fileId));
            return;
        }
        PackPaintToServerClearCmdEvent clear(PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);
        clear.fileId = fileId;
        clear.pageId = page;
        clear.frame = document->currentFrame;
        events->dispatchEvent(clear);
    }));
    // Has no callback, so cancelling sends no request.
    vo->typeArr.append(AlertBtnVO(AlertConstants::BUTTON_CANCEL));
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::lib
