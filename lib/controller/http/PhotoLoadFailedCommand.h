#pragma once

#include "framework/Command.h"
#include "lib/model/IImageCacheModel.h"

#include <memory>

namespace vexa::lib {

// A profile or photo download failed: its participant's next request may download again.
class PhotoLoadFailedCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IImageCacheModel> imageCacheModel_;
};

} // namespace vexa::lib
