/*
 * Takes a play state received for a shared media file, stores it and passes it on as a local media
 * event. The status goes into the file table and the cleaned seek time into the media record, so
 * both are in place before the CLOSE or SYNC event makes other commands read them.
 */
#include "lib/controller/media/ReFileSyncMediaStateCommand.h"

#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/packer/file/PackFileSyncMediaStateEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace vexa::lib {

void ReFileSyncMediaStateCommand::resolve() {
    SharedMediaBase::resolve();
    fileModel_ = inject<IFileModel>();
}

void ReFileSyncMediaStateCommand::execute() {
    const PackFileCmdOt_4& state = event<PackFileSyncMediaStateEvent>().result;
    // JSON has no form for NaN or infinity, so such a seek time is logged as 0.
    const QJsonObject json{{QStringLiteral("id"), state.id},
                           {QStringLiteral("status"), state.status},
                           {QStringLiteral("seekTime"), std::isfinite(state.seekTime) ? state.seekTime : 0},
                           {QStringLiteral("sequence"), state.sequence},
                           {QStringLiteral("openUserId"), state.openUserId}};
    Logger::log_fc(QStringLiteral("media"),
                   QStringLiteral("ReFileSyncMediaStateCommand ") +
                       QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    // The table is updated before the lookup, so the status is passed on even for an id that
    // yields no media record; only the event is skipped then.
    fileModel_->updateFileStatus(state.id, state.status);
    const std::shared_ptr<MediaVO> file = media(state.id);
    if (!file) return;
    // A position that is no number or lies before the start would send the player nowhere; one
    // beyond the end is clamped where the duration is known (sync and tick).
    file->seekTime = std::isfinite(state.seekTime) ? std::max(0.0, state.seekTime) : 0.0;
    // With a duration of 120, a seek time of 150 becomes 120; while the duration is 0 or not
    // finite, 150 is kept.
    if (std::isfinite(file->totalTime) && file->totalTime > 0)
        file->seekTime = std::min(file->seekTime, file->totalTime);

    MediaEvent next(state.status == MediaStatus::MEDIA_CLOSE ? MediaEvent::CLOSE : MediaEvent::SYNC);
    next.fileId = state.id;
    next.file = file;
    // The two seek states need no flag, because SyncMediaCommand jumps for them anyway.
    next.needSeek = state.status == MediaStatus::MEDIA_PAUSE || state.status == MediaStatus::MEDIA_PLAY_END;
    dispatch(next);
}

} // namespace vexa::lib
