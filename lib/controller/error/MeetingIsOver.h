#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The session is over: only the alert.
class MeetingIsOver : public ErrorCommand {
protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
