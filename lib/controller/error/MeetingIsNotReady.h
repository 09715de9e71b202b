#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/model/IMeetingModel.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::lib {

// The session has not begun: the phase becomes "about to begin", an alert tells how long the
// participant has to wait, and the socket is closed.
class MeetingIsNotReady : public ErrorCommand {
public:
    void resolve() override;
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

private:
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<ISocketService> socketService_;
};

} // namespace vexa::lib
