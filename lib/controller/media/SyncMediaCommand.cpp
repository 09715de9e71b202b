/*
 * Brings the player in line with the status and seek time stored in a media record. A record that
 * is not loaded yet leads at most to an OPEN event; a loaded one is turned into seek, resume or
 * pause requests according to its status. The seek time is limited to the duration on the way, and
 * the limited value is written back to the record.
 */
#include "lib/controller/media/SyncMediaCommand.h"

#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"

#include <cmath>

namespace vexa::lib {

namespace {
bool playingOrPaused(int status) {
    return status == MediaStatus::MEDIA_PLAY || status == MediaStatus::MEDIA_PAUSE ||
           status == MediaStatus::MEDIA_SEEK_PLAY || status == MediaStatus::MEDIA_SEEK_PAUSE;
}
} // namespace

void SyncMediaCommand::resolve() {
    // The base class keeps its file model private, so this class injects its own as well.
    SharedMediaBase::resolve();
    mediaStreamModel_ = inject<IMediaStreamModel>();
    fileModel_ = inject<IFileModel>();
}

void SyncMediaCommand::execute() {
    const auto& sync = event<MediaEvent>();
    const std::shared_ptr<MediaVO> file = media(sync.fileId);
    if (!file) return;
    file->hlsStatus = QStringLiteral("");
    Logger::log_fc(QStringLiteral("media"),
                   QStringLiteral("SyncMediaCommand file %1 status %2 seek %3 needSeek %4")
                       .arg(file->id)
                       .arg(file->status)
                       .arg(file->seekTime)
                       .arg(sync.needSeek));

    if (!file->loaded) {
        // Only a file that is playing or paused is worth opening, and one whose load is under way is
        // not loaded again: a burst of states must not start a load each.
        if (!playingOrPaused(file->status)) return;
        // The ids are compared as text because OpenMediaCommand passes the file id to the player
        // model as a string.
        if (mediaStreamModel_->id() == QString::number(file->id)) return;
        MediaEvent open(MediaEvent::OPEN);
        open.fileId = file->id;
        open.file = file;
        dispatch(open);
        return;
    }

    const auto files = fileModel_;
    const auto seek = [&] {
        if (!(file->totalTime > 0)) return; // no duration yet (also not a number): no jump
        // With a duration of 90, a stored position of 100 becomes 90 in the record before the jump
        // is requested.
        if (file->seekTime > file->totalTime) file->seekTime = file->totalTime;
        requestSeek(file->seekTime);
    };
    switch (file->status) {
    case MediaStatus::MEDIA_PLAY:
        if (sync.needSeek) {
            // A plain play state jumps only to the very start. At any other position, such as 42,
            // playback is just resumed, so repeated play states do not tug the player back to a
            // stored time.
            seek();
        } else if (file->seekTime == 0) {
            files->updateFileStatus(file->id, MediaStatus::MEDIA_PLAY);
            seek();
        }
        request(MediaStreamEvent::REMUSE);
        break;
    case MediaStatus::MEDIA_PAUSE:
        if (sync.needSeek) seek();
        request(MediaStreamEvent::PAUSE);
        break;
    case MediaStatus::MEDIA_SEEK_PLAY:
        // The seek status is a one-time order: plain play is stored in its place before the jump,
        // and no resume request follows. The paused variant below works the same way with the
        // pause status.
        files->updateFileStatus(file->id, MediaStatus::MEDIA_PLAY);
        seek();
        break;
    case MediaStatus::MEDIA_SEEK_PAUSE:
        files->updateFileStatus(file->id, MediaStatus::MEDIA_PAUSE);
        seek();
        break;
    case MediaStatus::MEDIA_PLAY_END:
        // At the end of playback only the position is adjusted; no pause request is sent.
        if (sync.needSeek) seek();
        break;
    default:
        break;
    }
}

} // namespace vexa::lib
