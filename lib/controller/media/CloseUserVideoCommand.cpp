/*
 * Runs the inherited initStream(), closes the stream under streamId and then calls afterClose(); a
 * subclass can override either of the last two steps.
 */
#include "lib/controller/media/CloseUserVideoCommand.h"

#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void CloseUserVideoCommand::resolve() {
    UserVideoCommand::resolve();
    streamModel_ = inject<IStreamModel>();
}

void CloseUserVideoCommand::execute() {
    initStream();
    closeStream();
    afterClose();
}

void CloseUserVideoCommand::closeStream() {
    streamModel_->closeStream(streamId);
}

} // namespace vexa::lib
