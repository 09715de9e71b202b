/*
 * Declares the way out of a session as a command with one shared handle for each model, service
 * and platform helper it works on. LoginWebCompletedCommand runs it from the button of its
 * load-failure alert, and MonitorSystemKeyCommand from the confirm button of its back-key alert.
 * Both start it through the command map without an event of their own, so it has to work from
 * these handles alone.
 */
#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"

#include <memory>

namespace vexa::app {

// Leaves the session: closes media, socket and connections, clears the session's models and opens the login
// page again.
class ExitCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    // Shared ownership keeps each object alive for as long as the command holds its handle.
    std::shared_ptr<lib::IMediaStreamModel> mediaStreamModel_;
    std::shared_ptr<lib::ISocketService> socketService_;
    std::shared_ptr<lib::IHeatBeatModel> heatBeatModel_;
    std::shared_ptr<lib::IStreamModel> streamModel_;
    std::shared_ptr<lib::IStreamService> streamService_;
    std::shared_ptr<lib::ISystemModel> systemModel_;
    std::shared_ptr<lib::IResModel> resModel_;
    std::shared_ptr<lib::IFileModel> fileModel_;
    std::shared_ptr<lib::PaintModel> paintModel_;
    std::shared_ptr<lib::IRoomModel> roomModel_;
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<platform::Invocation> invocation_;
    std::shared_ptr<platform::ApplicationQuit> applicationQuit_;
};

} // namespace vexa::app
