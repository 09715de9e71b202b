#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/media/CloseUserVideoCommand.h"

#include <memory>

namespace vexa::app {

// Closing the main teacher's video in teacher-camera mode shows the teacher's head picture instead.
class CloseUserVideo4Mob final : public lib::CloseUserVideoCommand {
protected:
    void resolve() override;
    void afterClose() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
