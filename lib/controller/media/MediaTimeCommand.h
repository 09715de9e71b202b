#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A play-time tick of the player: end detection, the paused hold and the position report.
class MediaTimeCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    void endNotice(const std::shared_ptr<MediaVO>& file);
    std::shared_ptr<IMediaStreamModel> mediaStreamModel_;
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
