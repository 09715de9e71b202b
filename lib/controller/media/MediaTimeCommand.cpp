/*
 * Handles a time tick from the player for the room's focused media file. Near the end of the file
 * it pauses, announces the end and stops there. Otherwise it holds a paused file at its stored
 * position, refreshes the buttons and reports the position to the server on every tenth tick. The
 * record in the file model is the shared state: the participant who opened the file writes the
 * tick's time into it, while others report a copy.
 */
#include "lib/controller/media/MediaTimeCommand.h"

#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncMediaStateEvent.h"
#include "lib/events/packer/file/PackFileToServerUpdateMediaStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/user/IAuthController.h"
#include "lib/user/IUser.h"

#include <cmath>

namespace vexa::lib {

namespace {
// Player times rarely match a stored position exactly, so two times closer than this count as
// equal.
constexpr double NEAR = 0.2; // seconds
constexpr int REPORT_EVERY = 10;
} // namespace

void MediaTimeCommand::resolve() {
    SharedMediaBase::resolve();
    mediaStreamModel_ = inject<IMediaStreamModel>();
    fileModel_ = inject<IFileModel>();
    userModel_ = inject<IUserModel>();
}

void MediaTimeCommand::execute() {
    const auto& tick = event<MediaStreamEvent>();
    const RoomVOPtr room = OwnRoom::of(*this);
    // A tick can still arrive from a file that has lost the focus. The player's id is text, hence
    // the conversion before comparing.
    if (!room || mediaStreamModel_->id() != QString::number(room->focusMediaId)) return;
    const std::shared_ptr<MediaVO> file = media(room->focusMediaId);
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!file || !(file->totalTime > 0)) return;
    if (file->seekTime > file->totalTime) file->seekTime = file->totalTime;

    const auto files = fileModel_;
    if (file->hlsStatus != QLatin1String("IDLE")) {
        // With a length of 60 s, a tick at 59.85 is 0.15 away and counts as the end; one at 59.7
        // does not.
        if (std::abs(file->totalTime - tick.time) < NEAR) {
            tick.time = file->totalTime; // the video area draws a full bar from this very tick
            files->updateFileStatus(file->id, MediaStatus::MEDIA_PLAY_END);
            dispatch(MediaPlayerEvent(MediaPlayerEvent::REMOVE_LOADING));
            request(MediaStreamEvent::PAUSE);
            endNotice(file);
            MediaPlayerEvent status(MediaPlayerEvent::UPDATE_BTN_STATUS);
            status.file = file;
            dispatch(status);
            return;
        }
        dispatch(MediaPlayerEvent(MediaPlayerEvent::REMOVE_END));

        // Compared before the record's seekTime is replaced further down; after that the opener's
        // difference would always be 0. With 30 stored, a tick at 30.1 leads to a pause request
        // and one at 33 to a seek back to 30.
        if (file->status == MediaStatus::MEDIA_PAUSE || file->status == MediaStatus::MEDIA_SEEK_PAUSE) {
            if (std::abs(file->seekTime - tick.time) < NEAR) {
                dispatch(MediaPlayerEvent(MediaPlayerEvent::REMOVE_LOADING));
                request(MediaStreamEvent::PAUSE);
            } else {
                requestSeek(file->seekTime);
            }
        }

        FileVOPtr report;
        if (OwnRoom::userId(*this) == file->openUserId) {
            file->seekTime = tick.time;
            report = file;
        } else {
            // A detached copy, so the record keeps the teacher's position.
            auto copy = std::make_shared<MediaVO>(*file);
            copy->seekTime = tick.time;
            report = copy;
        }

        MediaPlayerEvent status(MediaPlayerEvent::UPDATE_BTN_STATUS);
        status.file = file;
        dispatch(status);

        // The count is kept in the file model and so carries over from tick to tick. It reaches 10
        // on the tenth tick, which sends the report and starts again from 0.
        files->setTimeCount(files->timeCount() + 1);
        if (files->timeCount() >= REPORT_EVERY) {
            PackFileToServerUpdateMediaStateEvent update(
                PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE);
            update.file = report;
            dispatch(update);
            files->setTimeCount(0);
        }
    }
    // Lies outside the hlsStatus test, so a record already marked as ended shows its end notice
    // even while the stream is IDLE. The end branch above has returned by then, which keeps one
    // tick from giving the notice twice.
    if (file->status == MediaStatus::MEDIA_PLAY_END) {
        endNotice(file);
        MediaPlayerEvent status(MediaPlayerEvent::UPDATE_BTN_STATUS);
        status.file = file;
        dispatch(status);
    }
}

// Shows the end to this participant, with the replay button enabled only for someone who may play
// files. Without that right it stops there; with it, the record is marked as ended and synced to
// the server.
void MediaTimeCommand::endNotice(const std::shared_ptr<MediaVO>& file) {
    const IUserPtr self = userModel_->userself();
    const bool canPlay = self && self->authController() && self->authController()->checkFilePlayAuth().auth();
    MediaPlayerEvent end(MediaPlayerEvent::SHOW_END);
    end.enabledReplayBtn = canPlay;
    dispatch(end);
    if (!canPlay) return;
    // Set before the sync is dispatched, because the event carries this same record.
    file->status = MediaStatus::MEDIA_PLAY_END;
    PackFileToServerSyncMediaStateEvent sync(PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE);
    sync.forwardType = PackCommandForwardType::FORWARD_N0_USER;
    sync.file = file;
    dispatch(sync);
}

} // namespace vexa::lib
