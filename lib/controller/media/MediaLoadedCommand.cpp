/*
 * Takes the focused media file once the player has it, marks it loaded and applies its stored
 * state through the inherited sync(). The stored volume follows as a separate event if the own
 * user's record says FROM_PC.
 */
#include "lib/controller/media/MediaLoadedCommand.h"

#include "lib/constants/UserConstants.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/user/IUser.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void MediaLoadedCommand::resolve() {
    SharedMediaBase::resolve();
    userModel_ = inject<IUserModel>();
}

void MediaLoadedCommand::execute() {
    const std::shared_ptr<MediaVO> file = focusedMedia();
    if (!file) return;
    Logger::log_fc(QStringLiteral("media"), QStringLiteral("MediaLoadedCommand totalTime %1 openUserId %2")
                                                .arg(file->totalTime)
                                                .arg(file->openUserId));
    // Set before sync() is called, so the record already counts as loaded while its state is
    // applied.
    file->loaded = true;
    sync(file, true);

    const IUserPtr self = userModel_->userself();
    const UserVOPtr vo = self ? self->uservo() : nullptr;
    if (vo && vo->fromType() == UserConstants::FROM_PC) {
        MediaStreamEvent volume(MediaStreamEvent::VOLUME);
        volume.volume = file->volume;
        dispatch(volume);
    }
}

} // namespace vexa::lib
