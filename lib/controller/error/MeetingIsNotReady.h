#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The session has not begun: the phase becomes "about to begin", an alert tells how long the
// participant has to wait, and the socket is closed.
class MeetingIsNotReady : public ErrorCommand {
public:
    void execute() override;

    // Both in seconds since 1970, filled while the alert is built.
    int nowTime = 0;
    int sessionStartTime = 0;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
    void cancel() override;
    // The record with the times, the text and the kind; subclasses change its title and buttons.
    AlertVOPtr timedAlert();
};

} // namespace vexa::lib
