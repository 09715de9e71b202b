#pragma once

#include "lib/model/vo/AudioSettingVO.h"
#include "lib/service/parse/PackCmdInVO.h"
#include <memory>

namespace vexa::lib {

// System command 14 to the server: the own voice setting (targetUserId never travels).
class PackSystemCmd_14 final : public PackCmdInVO {
public:
    int targetUserId = 0;
    std::shared_ptr<AudioSettingVO> vo;
};

} // namespace vexa::lib
