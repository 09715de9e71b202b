/*
 * Packs the request for a page's stored commands and sends it as a call to the server. Nothing is
 * awaited here; the answer arrives as a separate event, which RePaintGetCmdsCommand handles.
 */
#include "lib/controller/paint/SePaintGetCmdsCommand.h"
#include "lib/events/packer/paint/PackPaintToServerGetCmdsEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/paint/PackPaintCmdIn_2.h"
#include "lib/service/parse/paint/PackPaintType.h"

namespace vexa::lib {

void SePaintGetCmdsCommand::execute() {
    const auto& request = event<PackPaintToServerGetCmdsEvent>();
    PackPaintCmdIn_2 packet;
    packet.fileId = request.fileId;
    packet.pageId = request.pageId;
    packet.frame = request.frame;
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    // Logged only if send() reports success. File 3, page 2 reads "fileId:3page:2", with no
    // separator between the two.
    if (send(packet, PackModuleType::PAINT, PackPaintType::GET_DOC_PAINT_COMMANDS,
             PackCommandForwardType::FORWARD_CALL))
        log(QStringLiteral("Get paint CMD send fileInfo :(fileId:%1page:%2)")
                .arg(packet.fileId)
                .arg(packet.pageId));
}

} // namespace vexa::lib
