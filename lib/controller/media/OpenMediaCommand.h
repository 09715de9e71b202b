#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMediaStreamModel.h"

#include <memory>

namespace vexa::lib {

// Opens the player on a shared media file and makes it the own room's focused media.
class OpenMediaCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IMediaStreamModel> mediaStreamModel_;
};

} // namespace vexa::lib
