#pragma once

#include "framework/Command.h"
#include "lib/model/IImageCacheModel.h"

#include <memory>

namespace vexa::lib {

// Downloaded photo bytes: a picture is cached for the participant and shown on his head icons;
// anything else is not cached and the head icons keep their default picture.
class RetUserPhotoCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IImageCacheModel> imageCacheModel_;
};

} // namespace vexa::lib
