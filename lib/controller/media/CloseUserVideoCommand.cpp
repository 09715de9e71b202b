#include "lib/controller/media/CloseUserVideoCommand.h"

#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void CloseUserVideoCommand::execute() {
    initStream();
    closeStream();
    afterClose();
}

void CloseUserVideoCommand::closeStream() {
    inject<IStreamModel>()->closeStream(streamId);
}

} // namespace vexa::lib
