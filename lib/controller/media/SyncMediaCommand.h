#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"

#include <memory>

namespace vexa::lib {

// Applies a media record's stored play state to the player, or opens the file first.
class SyncMediaCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IMediaStreamModel> mediaStreamModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
