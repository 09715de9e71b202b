#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/FilePlayAuthVO.h"

namespace vexa::lib {

// May drive shared media playback: teachers and regular members always, others as a group host.
class FilePlayAuth {
public:
    FilePlayAuth() = delete;
    static FilePlayAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
