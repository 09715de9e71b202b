#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"

#include <memory>

namespace vexa::lib {

// Resets a shared media file's record; closes the player when it was the focused one.
class CloseMediaCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IMediaStreamModel> mediaStreamModel_;
};

} // namespace vexa::lib
