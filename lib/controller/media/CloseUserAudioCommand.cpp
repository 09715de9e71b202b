/*
 * Closes the audio stream under streamId, which is read only after the inherited initStream() has
 * run.
 */
#include "lib/controller/media/CloseUserAudioCommand.h"

#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void CloseUserAudioCommand::resolve() {
    UserAudioCommand::resolve();
    streamModel_ = inject<IStreamModel>();
}

void CloseUserAudioCommand::execute() {
    initStream();
    streamModel_->closeStream(streamId);
}

} // namespace vexa::lib
