#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// The player failed: tells the participant; the alert's button closes the focused file.
class MediaErrorCommand : public ErrorCommand {
protected:
    void resolve() override;
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
