/*
 * Dispatches two events in turn, the chat output's CLEAR and the media player's CLOSE, and reads
 * no state.
 */
#include "lib/controller/group/ClearAllViewCommand.h"

#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/MediaPlayerEvent.h"

namespace vexa::lib {

void ClearAllViewCommand::execute() {
    dispatch(ChatOutPanelEvent(ChatOutPanelEvent::CLEAR));
    dispatch(MediaPlayerEvent(MediaPlayerEvent::CLOSE));
}

} // namespace vexa::lib
