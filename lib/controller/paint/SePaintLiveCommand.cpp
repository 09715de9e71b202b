#include "lib/controller/paint/SePaintLiveCommand.h"
#include "lib/events/packer/paint/PackPaintToServerLiveEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/paint/PackPaintCmdIn_1.h"
#include "lib/service/parse/paint/PackPaintType.h"

#include <cmath>

namespace vexa::lib {

namespace {

// The element as it travels: its id as the identity's user id, alpha in percent.
PackPaintVO toPacket(const PaintVO& e) {
    PackPaintVO p;
    p.roomId = e.roomId;
    p.fileId = e.fileId;
    p.pageId = e.pageId;
    p.paintObjectType = e.paintObjectType;
    p.cmdType = e.cmdType;
    p.startX = e.startX;
    p.startY = e.startY;
    p.endX = e.endX;
    p.endY = e.endY;
    p.index = e.index;
    p.x = e.x;
    p.y = e.y;
    p.width = e.width;
    p.height = e.height;
    p.rotation = e.rotation;
    p.visible = e.visible;
    p.text = e.text;
    p.isLocked = e.isLocked;
    p.selected = e.selected;
    p.creatorId = e.creatorId;
    p.track = e.track;
    p.lastX = e.lastX;
    p.lastY = e.lastY;
    p.lastColor = e.lastColor;
    p.lastThickness = e.lastThickness;
    p.lastAlpha = e.lastAlpha;
    p.alphaChangeBefore = e.alphaChangeBefore;
    p.paintId.userId = std::isfinite(e.paintId) ? int(qint64(e.paintId)) : 0; // cut to 32 bits
    p.paintId.objectId = 0;
    const PaintStyleVO& s = e.style;
    p.style.thickness = s.thickness;
    p.style.color = s.color;
    p.style.alpha = s.alpha * 100;
    p.style.fillAlpha = s.fillAlpha;
    p.style.fillColor = s.fillColor;
    p.style.lineSytle = s.lineSytle;
    p.style.solidLength = s.solidLength;
    p.style.brokenLength = s.brokenLength;
    p.style.externalFillColor = s.externalFillColor;
    p.style.externalAlpha = s.externalAlpha;
    return p;
}

} // namespace

void SePaintLiveCommand::execute() {
    const CommandVoPtr batch = event<PackPaintToServerLiveEvent>().cmdVo;
    if (!batch) return;
    PackPaintCmdIn_1 packet;
    packet.fileId = batch->fileId;
    packet.pageId = batch->pageIndex;
    packet.frame = batch->frame;
    packet.operation = batch->operation;
    for (const PaintVOPtr& element : batch->paints)
        if (element) packet.data.append(toPacket(*element));
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    send(packet, PackModuleType::PAINT, PackPaintType::DOC_PAINT_TOOL,
         PackCommandForwardType::FORWARD_IN_CLASSROOM_EXCEPT_SENDER);
}

} // namespace vexa::lib
