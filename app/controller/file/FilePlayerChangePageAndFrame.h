#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::app {

// Moves the participant's own cursor through the focus document and shows it there.
class FilePlayerChangePageAndFrame : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IFileModel> fileModel_;
};

} // namespace vexa::app
