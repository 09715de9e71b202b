#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The meeting reply: the own participant as the server has it, the class status, the setting bits
// and the session phase.
class ReMeetingConnectedCommand : public fw::Command {
public:
    void execute() override;

protected:
    // False when the reply carried nothing to apply; the mobile steps then do not run either.
    bool applied() const { return applied_; }

private:
    bool applied_ = false;
};

} // namespace vexa::lib
