#pragma once

#include "app/model/IUIModel.h"
#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// The teacher-camera button: shows the own room's host on the video area.
class MenuTeacherCamBtnClick final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<lib::IRoomModel> roomModel_;
};

} // namespace vexa::app
