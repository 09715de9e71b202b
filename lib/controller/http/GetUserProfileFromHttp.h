#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Downloads a participant's web profile from the configured profile service.
class GetUserProfileFromHttp final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
