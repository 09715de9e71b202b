#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "platform/net/ISystemBrowser.h"

#include <memory>

namespace vexa::lib {

// The session is closed: an alert whose confirm opens the meeting's closing page; the own user
// announces leaving its room. The link stays.
class MeetingIsClosed : public ErrorCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<platform::ISystemBrowser> systemBrowser_;
};

} // namespace vexa::lib
