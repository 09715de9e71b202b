#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May edit other participants.
class EditUserAuthVO : public AuthVO {
public:
    using AuthVO::AuthVO;
};

} // namespace vexa::lib
