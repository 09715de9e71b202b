#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// The teacher's play state of a shared media file (file command 4).
class ReFileSyncMediaStateCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
