#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The device has no microphone: an alert the participant only confirms.
class NoMicCommand final : public ErrorCommand {
protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
};

} // namespace vexa::lib
