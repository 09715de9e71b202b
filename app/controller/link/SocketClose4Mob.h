#pragma once

#include "lib/controller/link/SocketCloseCommand.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::app {

// The close road whose attempts show the waiting overlay. Once they are used up, its server-down
// alert offers to rejoin (a new connection and meeting login, as at the start) or to leave (the exit).
class SocketClose4Mob final : public lib::SocketCloseCommand {
public:
    void resolve() override;
    static constexpr int TITLE = 480105;

protected:
    void sendError() override;
    lib::AlertVOPtr alertVo() override;
    void confirm() override; // rejoin
    void cancel() override;  // leave

private:
    std::shared_ptr<lib::ISocketService> socketService_;
    std::shared_ptr<lib::IStreamModel> streamModel_;
    std::shared_ptr<lib::ISystemModel> systemModel_;
};

} // namespace vexa::app
