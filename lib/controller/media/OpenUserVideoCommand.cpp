/*
 * Opens one participant's video stream on the video connection, attaching the own camera or
 * fetching the incoming stream, then raises an UPDATE event and a ticker line. execute fixes the
 * order: initStream fills the inherited fields, applyOpenSettings completes the setting, and
 * openStream hands that setting to the stream model. Subclasses can replace the open, the
 * follow-up and the camera alert.
 */
#include "lib/controller/media/OpenUserVideoCommand.h"

#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void OpenUserVideoCommand::resolve() {
    UserVideoCommand::resolve();
    streamService_ = inject<IStreamService>();
    streamModel_ = inject<IStreamModel>();
    camModel_ = inject<ICamModel>();
    messageModel_ = inject<IMessageModel>();
}

void OpenUserVideoCommand::execute() {
    initStream();
    if (!user) {
        Logger::log(QStringLiteral("OpenUserVideoCommand: no user ") + QString::number(userId));
        return;
    }
    applyOpenSettings();
    openStream();
    // The result of openStream is dropped here, so an override of afterOpen cannot assume that a
    // stream exists.
    afterOpen();
}

bool OpenUserVideoCommand::openStream() {
    auto service = streamService_;
    auto connection = service->getNc(VIDEO_FMS);
    if (!connection || !service->hasConnected(VIDEO_FMS)) {
        Logger::log(QStringLiteral("OpenUserVideoCommand: videoFMS not connected, stream ") + streamId);
        return false;
    }
    auto streams = streamModel_;
    streams->openStream(connection, setting);

    UserVideoEvent update(UserVideoEvent::UPDATE, userId);
    if (isPublish()) {
        if (auto* camera = camModel_->getCam()) {
            dispatch(UserVideoEvent(UserVideoEvent::CHECK_CAMERA_WH, userId));
            streams->attachCamera(streamId, camera);
            update.value = camera;
        } else {
            // A missing camera does not undo the open: the stream stays, the update below goes out
            // without a value, and the method still returns true.
            alertNoCamera();
        }
    } else {
        update.value = streams->getStream(streamId);
    }
    dispatch(update);
    if (const UserVOPtr vo = user->uservo()) messageModel_->sendMarqueeMsg(*vo, 537);
    return true;
}

void OpenUserVideoCommand::alertNoCamera() {
    auto vo = std::make_shared<AlertVO>();
    vo->title = LanguageUtil::getInstance().getText(560);
    vo->depictStr = LanguageUtil::getInstance().getText(111114);
    vo->closeIsShow = true;
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM)};
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::lib
