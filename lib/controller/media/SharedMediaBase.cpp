/*
 * Gives the media commands their common lookups and events. Records are found through the file
 * model, the focused one by way of the own room, and play requests leave as MediaStreamEvent while
 * state changes leave as MediaEvent.
 */
#include "lib/controller/media/SharedMediaBase.h"

#include "lib/events/MediaEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/service/parse/file/MediaVO.h"

namespace vexa::lib {

void SharedMediaBase::resolve() {
    fileModel_ = inject<IFileModel>();
}

std::shared_ptr<MediaVO> SharedMediaBase::media(int fileId) const {
    // A file of another kind fails the cast and gives null, just like an empty lookup result.
    return std::dynamic_pointer_cast<MediaVO>(fileModel_->getFile(fileId));
}

std::shared_ptr<MediaVO> SharedMediaBase::focusedMedia() const {
    const RoomVOPtr room = OwnRoom::of(*this);
    // A focus id of 0 means that no media is focused.
    return room && room->focusMediaId != 0 ? media(room->focusMediaId) : nullptr;
}

void SharedMediaBase::request(const QString& type) const {
    dispatch(MediaStreamEvent(type));
}

void SharedMediaBase::requestSeek(double seconds) const {
    MediaStreamEvent seek(MediaStreamEvent::SEEK);
    seek.seekTime = seconds;
    dispatch(seek);
}

void SharedMediaBase::sync(const std::shared_ptr<MediaVO>& file, bool needSeek) const {
    MediaEvent event(MediaEvent::SYNC);
    // The record is dereferenced here, so callers must pass a non-null one.
    event.fileId = file->id;
    event.file = file;
    event.needSeek = needSeek;
    dispatch(event);
}

} // namespace vexa::lib
