#pragma once

#include "framework/Command.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A downloaded web profile is stored on the participant it names, whose photo is then asked for.
class RetUserProfileCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IImageCacheModel> imageCacheModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
