#pragma once

#include "framework/Command.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/http/IHttpService.h"

#include <memory>

namespace vexa::lib {

// A participant's head photo: from the cache, else downloaded from the address of his web profile,
// else his profile first. One download per participant at a time; a request during one waits for it.
class GetUserPhotoFromHttp final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IImageCacheModel> imageCacheModel_;
    std::shared_ptr<IHttpService> httpService_;
};

} // namespace vexa::lib
