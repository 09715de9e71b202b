#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks for the users of the whole meeting (pseudo room 9999).
class GetMeetingUsers : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
