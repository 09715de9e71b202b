#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The account logged in elsewhere: the alert, then sound, socket and media connections go down.
class MeetingUserAnotherLogin : public ErrorCommand {
public:
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
