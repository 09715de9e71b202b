/*
 * Packs a clear request and sends it to the room. The local page is left alone here: it is emptied
 * when the server's clear command comes in and RePaintClearDocCommand handles it.
 */
#include "lib/controller/paint/SePaintClearDocCommand.h"
#include "lib/events/packer/paint/PackPaintToServerClearCmdEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/paint/PackPaintCmdIn_2.h"
#include "lib/service/parse/paint/PackPaintType.h"

namespace vexa::lib {

void SePaintClearDocCommand::execute() {
    const auto& request = event<PackPaintToServerClearCmdEvent>();
    PackPaintCmdIn_2 packet;
    packet.fileId = request.fileId;
    packet.pageId = request.pageId;
    packet.frame = request.frame;
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    // Unlike live drawing, this forward type does not except the sender.
    send(packet, PackModuleType::PAINT, PackPaintType::CLEAR_DOC_PAINT,
         PackCommandForwardType::FORWARD_IN_CLASSROOM);
}

} // namespace vexa::lib
