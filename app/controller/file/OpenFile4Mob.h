#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::app {

// Puts an opened document on screen: marks it the room's focus, loads its current page by its kind (a slide
// show as one picture per slide and step) and moves the drawing layer to it.
class OpenFile4Mob : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IFileModel> fileModel_;
    std::shared_ptr<lib::IResModel> resModel_;
};

} // namespace vexa::app
