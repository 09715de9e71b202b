#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A participant's head photo: from the cache, else downloaded from the address of his web profile,
// else his profile first. One download per participant at a time; a request during one waits for it.
class GetUserPhotoFromHttp final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
