#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/VideoAuthVO.h"

namespace vexa::lib {

// May show the camera: the camera bit, never for the trial roles. `opened` is the camera state.
class VideoAuth {
public:
    VideoAuth() = delete;
    static VideoAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
