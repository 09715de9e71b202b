#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// Takes a closed document off the screen: clears the focus, forgets the teacher's position, hides its drawing
// layer, and stops any load spinner.
class CloseFileCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
