#pragma once

#include "lib/controller/media/UserAudioCommand.h"
#include "lib/model/IStreamModel.h"

#include <memory>

namespace vexa::lib {

// Closes a participant's audio stream; the participant need not be registered any more.
class CloseUserAudioCommand final : public UserAudioCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamModel> streamModel_;
};

} // namespace vexa::lib
