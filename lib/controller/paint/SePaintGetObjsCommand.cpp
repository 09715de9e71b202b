/*
 * Packs file and page into a request for drawing objects and sends it as a call. It uses a
 * different packet type from the stored commands request and fills in no frame. The result of
 * send() is ignored, so a failed send goes unnoticed here.
 */
#include "lib/controller/paint/SePaintGetObjsCommand.h"
#include "lib/events/packer/paint/PackPaintToServerGetObjsEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/paint/PackPaintCmdIn_3.h"
#include "lib/service/parse/paint/PackPaintType.h"

namespace vexa::lib {

void SePaintGetObjsCommand::execute() {
    const auto& request = event<PackPaintToServerGetObjsEvent>();
    PackPaintCmdIn_3 packet;
    packet.fileId = request.fileId;
    packet.pageId = request.pageId;

    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    send(packet, PackModuleType::PAINT, PackPaintType::GET_DOC_PAINT_OBJECTS,
         PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
