#pragma once

#include "framework/Command.h"
#include "lib/model/IMediaStreamModel.h"

#include <memory>

namespace vexa::lib {

// Hands the seek, pause, resume and volume requests to the player.
class MediaStreemCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IMediaStreamModel> mediaStreamModel_;
};

} // namespace vexa::lib
