#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/media/OpenUserVideoCommand.h"

#include <memory>

namespace vexa::app {

// Opening the main teacher's video in teacher-camera mode also brings up the video view.
class OpenUserVideo4Mob final : public lib::OpenUserVideoCommand {
protected:
    void resolve() override;
    void afterOpen() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
