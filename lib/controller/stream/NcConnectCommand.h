#pragma once

#include "framework/Command.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// "nc.connect": opens the named connection to the event's address, without a callback.
class NcConnectCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamService> streamService_;
};

} // namespace vexa::lib
