#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/TopTabAuthVO.h"

namespace vexa::lib {

// May switch the top tabs: teachers always, others as a group host. The tabs offered are the
// configured list in the main room and document and blackboard in a group, whatever the right.
class TopTabAuth {
public:
    TopTabAuth() = delete;
    static TopTabAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
