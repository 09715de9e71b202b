/*
 * Builds a speaking-switch packet from the event, logs it and sends it through the base class.
 */
#include "lib/controller/user/SeUserSynAudioCommand.h"
#include "lib/events/packer/user/PackUserToServerSynAudioEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/user/PackUserCmd_6.h"
#include "lib/service/parse/user/PackUserType.h"

namespace vexa::lib {

void SeUserSynAudioCommand::execute() {
    const auto& request = event<PackUserToServerSynAudioEvent>();
    PackUserCmd_6 packet;
    // The target has its own body field because send() puts the own participant's id in the
    // header, so the switch can concern somebody else.
    packet.targetUserId = request.userId;
    packet.isOn = request.isOn;
    log(QStringLiteral("SeUserSynAudioCommand targetUserId=%1 isOn=%2")
            .arg(packet.targetUserId)
            .arg(packet.isOn));
    send(packet, PackModuleType::USER, PackUserType::SYNC_SPEEK_ON,
         PackCommandForwardType::FORWARD_IN_CLASSROOM_EXCEPT_SENDER);
}

} // namespace vexa::lib
