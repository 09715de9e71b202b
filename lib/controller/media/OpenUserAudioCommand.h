#pragma once

#include "lib/controller/media/UserAudioCommand.h"
#include "lib/model/IMicMode.h"
#include "lib/model/IStreamModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// Publishes the own microphone or plays another participant's audio on "audioFMS".
class OpenUserAudioCommand final : public UserAudioCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IStreamModel> streamModel_;
    std::shared_ptr<IMicMode> micMode_;
};

} // namespace vexa::lib
