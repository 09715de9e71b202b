#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May open the file cabinet; `tabs` are the cabinet tab kinds allowed.
class FileCabinetAuthVO : public TabsAuthVO {
public:
    using TabsAuthVO::TabsAuthVO;
};

} // namespace vexa::lib
