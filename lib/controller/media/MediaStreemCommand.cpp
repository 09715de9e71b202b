/*
 * Passes a media stream request on to the player model by comparing its type with four known ones.
 * Other types have no effect. SEEK and VOLUME carry a value from the request; PAUSE and REMUSE
 * need none.
 */
#include "lib/controller/media/MediaStreemCommand.h"

#include "lib/events/MediaStreamEvent.h"
#include "lib/model/IMediaStreamModel.h"

namespace vexa::lib {

void MediaStreemCommand::resolve() {
    mediaStreamModel_ = inject<IMediaStreamModel>();
}

void MediaStreemCommand::execute() {
    const auto& request = event<MediaStreamEvent>();
    const auto player = mediaStreamModel_;
    if (request.type() == MediaStreamEvent::SEEK)
        player->seek(request.seekTime);
    else if (request.type() == MediaStreamEvent::PAUSE)
        player->pause();
    else if (request.type() == MediaStreamEvent::REMUSE)
        player->resume();
    else if (request.type() == MediaStreamEvent::VOLUME)
        player->setVolume(request.volume);
}

} // namespace vexa::lib
