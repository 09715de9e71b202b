#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <QString>
#include <memory>

namespace vexa::lib {

class MediaVO;

// Steps shared by the commands that keep the shared media file in step with the teacher. They keep
// no state: it lives in the media record, the file table, the own room and the player.
class SharedMediaBase : public fw::Command {
protected:
    void resolve() override;
    // The media record of the id, or null.
    std::shared_ptr<MediaVO> media(int fileId) const;
    // The media record the own room focuses, or null.
    std::shared_ptr<MediaVO> focusedMedia() const;
    // A play request to the player ("stream.pause", "stream.remuse").
    void request(const QString& type) const;
    void requestSeek(double seconds) const;
    // Raises the sync of the record (with a jump to its seek time when needSeek).
    void sync(const std::shared_ptr<MediaVO>& file, bool needSeek) const;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
