#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May switch the top tabs; `tabs` are the tab kinds offered.
class TopTabAuthVO : public TabsAuthVO {
public:
    using TabsAuthVO::TabsAuthVO;
};

} // namespace vexa::lib
