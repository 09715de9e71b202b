/*
 * Carries the login on after the base command has taken in the meeting reply, from the own voice
 * setting through the room join to the heartbeat.
 */
#include "app/controller/session/ReMeetingConnect4Mob.h"
#include "app/controller/session/InitSetting4Mob.h"
#include "framework/CommandMap.h"
#include "lib/controller/meeting/CheckMeetingStatusAndJoinRoom.h"
#include "lib/events/MeetingEvent.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/utils/ClientConfig.h"

namespace vexa::app {

void ReMeetingConnect4Mob::resolve() {
    lib::ReMeetingConnectedCommand::resolve();
    heatBeatModel_ = inject<lib::IHeatBeatModel>();
}

void ReMeetingConnect4Mob::execute() {
    ReMeetingConnectedCommand::execute();
    // A reply the base did not apply ends here: no setting is sent, no room is joined and no
    // heartbeat is started.
    if (!applied()) return;
    commandMap().execute<InitSetting4Mob>();
    dispatch(lib::MeetingEvent(lib::MeetingEvent::MEETING_MODE_CHANGE));
    commandMap().execute<lib::CheckMeetingStatusAndJoinRoom>();
    // A configured value of 0 leaves the heartbeat off.
    if (lib::ClientConfig::heartBeat != 0) heatBeatModel_->start();
}

} // namespace vexa::app
