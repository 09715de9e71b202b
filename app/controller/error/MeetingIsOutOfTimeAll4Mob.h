#pragma once

#include "lib/controller/error/MeetingIsOutOfTimeAll.h"
#include "platform/ApplicationQuit.h"
#include "platform/net/ISystemBrowser.h"

#include <memory>

namespace vexa::app {

// On a device the confirm quits and opens the end page, the cancel only closes; iOS gets one button
// without an action and a line that points onwards.
class MeetingIsOutOfTimeAll4Mob final : public lib::MeetingIsOutOfTimeAll {
protected:
    void resolve() override;
    lib::AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
    void cancel() override {}

private:
    std::shared_ptr<platform::ApplicationQuit> applicationQuit_;
    std::shared_ptr<platform::ISystemBrowser> systemBrowser_;
};

} // namespace vexa::app
