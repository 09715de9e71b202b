#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The player has loaded the focused media file: apply its stored state with a jump.
class MediaLoadedCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
