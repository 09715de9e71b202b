/*
 * Shows or hides a participant's video by switching reception on the existing stream, and raises
 * OPEN when there is no stream to show.
 */
#include "lib/controller/media/ReceiveUserVideoCommand.h"

#include "lib/events/UserVideoEvent.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReceiveUserVideoCommand::resolve() {
    UserVideoCommand::resolve();
    streamModel_ = inject<IStreamModel>();
    camModel_ = inject<ICamModel>();
}

void ReceiveUserVideoCommand::execute() {
    initStream();
    const bool hide = event<UserVideoEvent>().hide;
    auto streams = streamModel_;
    if (streams->getStream(streamId)) {
        streams->receiveVideo(streamId, !hide);
        // The own camera is attached again on hide as well as on show.
        if (isPublish()) streams->attachCamera(streamId, camModel_->getCam());
        return;
    }
    // Hiding a stream that does not exist needs no open, but the error line is logged in both
    // cases.
    if (!hide) dispatch(UserVideoEvent(UserVideoEvent::OPEN, userId));
    Logger::error(QStringLiteral("ReceiveUserVideoCommand"), QStringLiteral("no stream ") + streamId);
}

} // namespace vexa::lib
