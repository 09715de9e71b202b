#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The server says the class time is over: the heartbeat stops, an alert leads to the meeting's end page, and
// the socket is closed.
class MeetingIsOutOfTime : public ErrorCommand {
public:
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
    // The meeting's end page.
    QString endAddress();
};

} // namespace vexa::lib
