/*
 * Marks a shared media file as closed and rewinds its record to 0. The player and the room's focus
 * are touched only if this very file has the focus.
 */
#include "lib/controller/media/CloseMediaCommand.h"

#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void CloseMediaCommand::resolve() {
    SharedMediaBase::resolve();
    fileModel_ = inject<IFileModel>();
    mediaStreamModel_ = inject<IMediaStreamModel>();
}

void CloseMediaCommand::execute() {
    const auto& close = event<MediaEvent>();
    const std::shared_ptr<MediaVO> file = media(close.fileId);
    Logger::log_fc(QStringLiteral("media"),
                   QStringLiteral("CloseMediaCommand file ") + QString::number(close.fileId));
    if (!file) return;
    file->loaded = false;
    file->seekTime = 0;
    fileModel_->updateFileStatus(file->id, MediaStatus::MEDIA_CLOSE);
    const RoomVOPtr room = OwnRoom::of(*this);
    // Closing a file in the background must not stop the one being played. A focus id of 0 stands
    // for no focused file, which is how MediaErrorCommand reads it too.
    if (room && room->focusMediaId == file->id) {
        mediaStreamModel_->close();
        room->focusMediaId = 0;
    }
}

} // namespace vexa::lib
