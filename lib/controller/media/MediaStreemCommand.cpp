#include "lib/controller/media/MediaStreemCommand.h"

#include "lib/events/MediaStreamEvent.h"
#include "lib/model/IMediaStreamModel.h"

namespace vexa::lib {

void MediaStreemCommand::execute() {
    const auto& request = event<MediaStreamEvent>();
    const auto player = inject<IMediaStreamModel>();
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
