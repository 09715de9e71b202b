#include "lib/controller/paint/RePaintGetCmdsCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintConst.h"
#include "lib/paint/PaintModel.h"
#include "lib/paint/PaintRecordConverter.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

#include <QPair>
#include <QSet>

namespace vexa::lib {

void RePaintGetCmdsCommand::resolve() {
    fileModel_ = inject<IFileModel>();
    paintModel_ = inject<PaintModel>();
}

void RePaintGetCmdsCommand::execute() {
    const PackPaintCmdOut_3& reply = event<PackPaintGetCmdsEvent>().obj;
    const auto document = std::dynamic_pointer_cast<DocumentVO>(fileModel_->getFile(reply.fileId));
    auto model = paintModel_;

    // The same page can be asked for twice before the first answer comes (each page show asks while
    // the page is empty), so a reply may bring elements the page already holds: an element already
    // on its page when this reply began is not added again. Within one reply every record counts.
    QHash<QPair<int, int>, QSet<double>> heldBefore;
    auto held = [&](int fileId, int page) -> const QSet<double>& {
        const QPair<int, int> key(fileId, page);
        auto it = heldBefore.find(key);
        if (it == heldBefore.end()) {
            QSet<double> ids;
            for (const PaintVOPtr& e : *model->getPaintById(fileId, page))
                if (e && e->paintId == e->paintId) ids.insert(e->paintId); // NaN never matches
            it = heldBefore.insert(key, ids);
        }
        return *it;
    };

    for (const PackPaintWithCommandVO& packet : reply.commands) {
        const CommandVoPtr command = PaintRecordConverter::toCommand(packet);
        // A slide show keeps only the commands of the page it shows.
        if (document && document->isPPT && command->pageIndex != document->currentPage) continue;
        const QSet<double>& ids = held(command->fileId, command->pageIndex);
        const qsizetype before = command->paints.size();
        command->paints.removeIf([&ids](const PaintVOPtr& e) {
            return e && e->cmdType == PaintConst::ADD && ids.contains(e->paintId);
        });
        if (before > 0 && command->paints.isEmpty()) continue; // all of it is on the page already
        dispatch(PaintEvent::of(PaintEvent::UPDATE_PAINT_ELEMENT, command->fileId, command->pageIndex,
                                QVariant::fromValue(command)));
    }
    Logger::log(QStringLiteral("Get paint CMD end fileInfo :(CMD Length :%1)").arg(reply.commands.size()));
}

} // namespace vexa::lib
