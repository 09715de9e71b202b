#include "lib/controller/media/CloseUserAudioCommand.h"

#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void CloseUserAudioCommand::execute() {
    initStream();
    inject<IStreamModel>()->closeStream(streamId);
}

} // namespace vexa::lib
