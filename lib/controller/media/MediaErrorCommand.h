#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The player failed: tells the participant; the alert's button closes the focused file.
class MediaErrorCommand : public ErrorCommand {
protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
