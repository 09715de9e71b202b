#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::lib {

// The library's open: like the mobile one, but from the outside store for files marked "from7niu", office
// documents loaded, and a slide show loaded as the player movie. The mobile layer binds its own instead.
class OpenFileCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IResModel> resModel_;
};

} // namespace vexa::lib
