#pragma once

#include "lib/controller/link/SocketCloseCommand.h"

namespace vexa::app {

// The close road whose attempts show the waiting overlay. Once they are used up, its server-down
// alert offers to rejoin (a new connection and meeting login, as at the start) or to leave (the exit).
class SocketClose4Mob final : public lib::SocketCloseCommand {
public:
    static constexpr int TITLE = 480105;

protected:
    void sendError() override;
    lib::AlertVOPtr alertVo() override;
    void confirm() override; // rejoin
    void cancel() override;  // leave
};

} // namespace vexa::app
