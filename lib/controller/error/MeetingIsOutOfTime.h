#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/service/socket/ISocketService.h"
#include "platform/net/ISystemBrowser.h"

#include <memory>

namespace vexa::lib {

// The server says the class time is over: the heartbeat stops, an alert leads to the meeting's end page, and
// the socket is closed.
class MeetingIsOutOfTime : public ErrorCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
    // The meeting's end page.
    QString endAddress();

private:
    std::shared_ptr<IHeatBeatModel> heatBeatModel_;
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<platform::ISystemBrowser> systemBrowser_;
};

} // namespace vexa::lib
