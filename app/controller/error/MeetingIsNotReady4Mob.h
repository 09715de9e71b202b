#pragma once

#include "lib/controller/error/MeetingIsNotReady.h"
#include "lib/service/socket/ISocketService.h"
#include "platform/ApplicationQuit.h"

#include <memory>

namespace vexa::app {

// On a device the not-begun alert quits the application; iOS gets a single button.
class MeetingIsNotReady4Mob final : public lib::MeetingIsNotReady {
public:
    void resolve() override;
    void execute() override;

protected:
    lib::AlertVOPtr alertVo() override;
    void confirm() override;
    void cancel() override;

private:
    std::shared_ptr<lib::ISocketService> socketService_;
    std::shared_ptr<platform::ApplicationQuit> applicationQuit_;
};

} // namespace vexa::app
