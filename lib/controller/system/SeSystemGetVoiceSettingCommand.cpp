/*
 * Sends a GET_VOICE_SETTING request for the user named in the event. Nothing waits for the answer
 * here: it arrives as an event of its own, which ReSystemModifyVoiceSetting bounds and stores in
 * that user's audio record.
 */
#include "lib/controller/system/SeSystemGetVoiceSettingCommand.h"
#include "lib/events/packer/system/PackSystemToServerGetVoiceSettingEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/system/PackSystemCmd_13.h"
#include "lib/service/parse/system/PackSystemType.h"

namespace vexa::lib {

void SeSystemGetVoiceSettingCommand::execute() {
    PackSystemCmd_13 packet;
    packet.targetUserId = event<PackSystemToServerGetVoiceSettingEvent>().uId;
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    send(packet, PackModuleType::SYSTEM, PackSystemType::GET_VOICE_SETTING,
         PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
