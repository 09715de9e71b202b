#pragma once

#include "app/controller/file/SwipeCommand.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::app {

// Bound to the swipe where the finger moved down: the previous step, except before the first one.
class SwipeUpCommand : public SwipeCommand {
protected:
    void resolve() override;
    QString action() const override;
    bool canMove() const override;

private:
    std::shared_ptr<lib::IFileModel> fileModel_;
};

} // namespace vexa::app
