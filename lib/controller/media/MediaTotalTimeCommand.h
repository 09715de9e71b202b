#pragma once

#include "lib/controller/media/SharedMediaBase.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The player's duration of the focused media file.
class MediaTotalTimeCommand : public SharedMediaBase {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
