/*
 * Opens one participant's audio stream on the audio connection. When the participant is this
 * client's own user the microphone is attached, otherwise the incoming stream is fetched, and an
 * UPDATE event hands whichever it is to listeners. initStream has to run first, because the later
 * steps read the user, stream id and setting it fills.
 */
#include "lib/controller/media/OpenUserAudioCommand.h"

#include "lib/events/UserAudioEvent.h"
#include "lib/model/IMicMode.h"
#include "lib/model/IStreamModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void OpenUserAudioCommand::resolve() {
    UserAudioCommand::resolve();
    streamService_ = inject<IStreamService>();
    streamModel_ = inject<IStreamModel>();
    micMode_ = inject<IMicMode>();
}

void OpenUserAudioCommand::execute() {
    initStream();
    if (!user) {
        Logger::log(QStringLiteral("OpenUserAudioCommand: no user ") + QString::number(userId));
        return;
    }
    applyOpenSettings();

    auto service = streamService_;
    auto connection = service->getNc(AUDIO_FMS);
    if (!connection || !service->hasConnected(AUDIO_FMS)) {
        Logger::log(QStringLiteral("OpenUserAudioCommand: audioFMS not connected, stream ") + streamId);
        return;
    }
    auto streams = streamModel_;
    streams->openStream(connection, setting);

    UserAudioEvent update(UserAudioEvent::UPDATE, userId);
    if (isPublish()) {
        auto* microphone = micMode_->getMic();
        streams->attachAudio(streamId, microphone);
        // Without a microphone the stream stays open and the update still goes out, only with no
        // value set.
        if (microphone) update.value = microphone;
    } else {
        update.value = streams->getStream(streamId);
    }
    dispatch(update);
}

} // namespace vexa::lib
