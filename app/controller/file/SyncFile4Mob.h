#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::app {

// Shows a document again at its cursor: reloads the page picture, puts a loaded animation at the page and
// step, or asks for the slide picture; the drawing layer follows.
class SyncFile4Mob : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IFileModel> fileModel_;
    std::shared_ptr<lib::IResModel> resModel_;
};

} // namespace vexa::app
