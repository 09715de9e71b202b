#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// The account logged in elsewhere: the alert, then sound, socket and media connections go down.
class MeetingUserAnotherLogin : public ErrorCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;

private:
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IStreamService> streamService_;
};

} // namespace vexa::lib
