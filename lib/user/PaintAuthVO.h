#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May draw on the whiteboard.
class PaintAuthVO : public AuthVO {
public:
    using AuthVO::AuthVO;
};

} // namespace vexa::lib
