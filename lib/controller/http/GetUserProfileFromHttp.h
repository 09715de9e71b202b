#pragma once

#include "framework/Command.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/service/http/IHttpService.h"

#include <memory>

namespace vexa::lib {

// Downloads a participant's web profile from the configured profile service.
class GetUserProfileFromHttp final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IImageCacheModel> imageCacheModel_;
    std::shared_ptr<IHttpService> httpService_;
};

} // namespace vexa::lib
