/*
 * Converts a live drawing packet, logs it and passes it on as an element update.
 * RePaintGetCmdsCommand raises the same event type for stored commands, so both kinds take one
 * path into the model and onto the screen.
 */
#include "lib/controller/paint/RePaintLiveCommand.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/paint/PaintRecordConverter.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>

namespace vexa::lib {

void RePaintLiveCommand::execute() {
    const CommandVoPtr command =
        PaintRecordConverter::toCommand(event<PackPaintLiveEvent>().obj.paintWithCommand);
    Logger::log(
        QStringLiteral("收到画图命令:%1  =%2")
            .arg(command->paints.size())
            .arg(QString::fromUtf8(
                QJsonDocument(PaintRecordConverter::toJson(*command)).toJson(QJsonDocument::Compact))));
    dispatch(PaintEvent::of(PaintEvent::UPDATE_PAINT_ELEMENT, command->fileId, command->pageIndex,
                            QVariant::fromValue(command)));
}

} // namespace vexa::lib
