#pragma once

#include "lib/controller/user/SePacketCommand.h"
#include "lib/model/ISystemModel.h"

#include <memory>

namespace vexa::lib {

// Sends a vote request to the own room; the event's type picks the command.
class SesystemSyncTheVoteCommand final : public SePacketCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ISystemModel> systemModel_;
};

} // namespace vexa::lib
