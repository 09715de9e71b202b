#pragma once

#include "lib/model/vo/AudioSettingVO.h"
#include "lib/service/parse/PackCmdInVO.h"
#include <memory>

namespace vexa::lib {

// System command 15 to the server: changes a user's voice setting.
class PackSystemCmd_15 final : public PackCmdInVO {
public:
    int targetUserId = 0;
    std::shared_ptr<AudioSettingVO> vo;
};

} // namespace vexa::lib
