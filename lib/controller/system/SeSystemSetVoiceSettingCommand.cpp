/*
 * Sends the event's audio setting and user id as a SET_VOICE_SETTING packet. The values go out as
 * given and no local record is changed here; ReSystemModifyVoiceSetting does the bounding and
 * storing when a setting arrives from the server.
 */
#include "lib/controller/system/SeSystemSetVoiceSettingCommand.h"
#include "lib/events/packer/system/PackSystemToServerSetVoiceSettingEvent.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/system/PackSystemCmd_14.h"
#include "lib/service/parse/system/PackSystemType.h"

namespace vexa::lib {

void SeSystemSetVoiceSettingCommand::execute() {
    const auto& request = event<PackSystemToServerSetVoiceSettingEvent>();
    PackSystemCmd_14 packet;
    packet.targetUserId = request.userId;
    packet.vo = request.audioSetting;
    packet.magic = 8;
    packet.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    send(packet, PackModuleType::SYSTEM, PackSystemType::SET_VOICE_SETTING,
         PackCommandForwardType::FORWARD_CALL);
}

} // namespace vexa::lib
