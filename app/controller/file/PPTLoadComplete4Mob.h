#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::app {

// Loads the picture of a slide show's current slide and step from the image folder beside it.
class PPTLoadComplete4Mob : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IResModel> resModel_;
    std::shared_ptr<lib::IFileModel> fileModel_;
};

} // namespace vexa::app
