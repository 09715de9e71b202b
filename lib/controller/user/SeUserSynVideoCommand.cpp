/*
 * Builds a video-switch packet from the event and sends it through the base class; no local state
 * is changed here.
 */
#include "lib/controller/user/SeUserSynVideoCommand.h"
#include "lib/events/packer/user/PackUserToServerSynVideoEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_8.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserSynVideoCommand::execute() {
    const auto& request = event<PackUserToServerSynVideoEvent>();
    PackUserCmd_8 packet;
    // Names whose video is switched; the userId that send() stamps in the header is the own
    // participant's.
    packet.targetUserId = request.userId;
    packet.isOn = request.isOn;
    send(packet, PackModuleType::USER, PackUserType::SYNC_VIDEO_ON,
         PackCommandForwardType::FORWARD_IN_CLASSROOM);
}

} // namespace vexa::lib
