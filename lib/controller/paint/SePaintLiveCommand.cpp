/*
 * Converts a batch of local drawing elements into one packet for the other people in the room.
 * File, page, frame and operation are taken once from the batch and hold for all its elements.
 */
#include "lib/controller/paint/SePaintLiveCommand.h"
#include "lib/events/packer/paint/PackPaintToServerLiveEvent.h"
#include "lib/paint/PaintRecordConverter.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/paint/PackPaintCmdIn_1.h"
#include "lib/service/parse/paint/PackPaintType.h"

namespace vexa::lib {

void SePaintLiveCommand::execute() {
    const CommandVoPtr batch = event<PackPaintToServerLiveEvent>().cmdVo;
    if (!batch) return;
    PackPaintCmdIn_1 packet;
    packet.fileId = batch->fileId;
    packet.pageId = batch->pageIndex;
    packet.frame = batch->frame;
    packet.operation = batch->operation;
    // Null elements are skipped. A batch left with none is still sent, with empty data but its
    // operation intact.
    for (const PaintVOPtr& element : batch->paints)
        if (element) packet.data.append(PaintRecordConverter::toPack(*element));
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    // The sender is excepted, so the batch is not echoed back to be drawn twice.
    send(packet, PackModuleType::PAINT, PackPaintType::DOC_PAINT_TOOL,
         PackCommandForwardType::FORWARD_IN_CLASSROOM_EXCEPT_SENDER);
}

} // namespace vexa::lib
