/*
 * Stores the duration the player reports for the focused media file and then dispatches the
 * player's OPEN event with that file. On iOS the stored state is applied again in between, now
 * that the length is known.
 */
#include "lib/controller/media/MediaTotalTimeCommand.h"

#include "lib/constants/UserRoleType.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/model/SystemModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/user/IUser.h"

namespace vexa::lib {

void MediaTotalTimeCommand::resolve() {
    SharedMediaBase::resolve();
    userModel_ = inject<IUserModel>();
}

void MediaTotalTimeCommand::execute() {
    const std::shared_ptr<MediaVO> file = focusedMedia();
    if (!file) return;
    // Has to be set first: MediaTimeCommand ignores ticks as long as the length is not above 0.
    file->totalTime = event<NetStreamEvent>().duration;
    // There the player reports loaded before the duration, so the sync at loading made no jump.
    if (SystemModel::IS_IOS) sync(file, true);

    MediaPlayerEvent open(MediaPlayerEvent::OPEN);
    open.file = file;
    const IUserPtr self = userModel_->userself();
    const UserVOPtr vo = self ? self->uservo() : nullptr;
    // The sync button is offered to the participant who opened the file and to technical support.
    open.showSyncBtn =
        self && (self->userId() == file->openUserId || (vo && vo->role == UserRoleType::TECH_SUPPORT));
    dispatch(open);
}

} // namespace vexa::lib
