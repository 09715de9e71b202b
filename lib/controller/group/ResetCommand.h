#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The own participant leaves the room on screen through a regrouping: its chat lines, media player,
// live streams, raised hand and focused media and document go. Runs on the state before the models
// take the new layout.
class ResetCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamModel> streamModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
