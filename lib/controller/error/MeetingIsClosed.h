#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The session is closed: an alert whose confirm opens the meeting's closing page; the own user
// announces leaving its room. The link stays.
class MeetingIsClosed : public ErrorCommand {
public:
    void execute() override;

protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
