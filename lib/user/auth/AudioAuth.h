#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/AudioAuthVO.h"

namespace vexa::lib {

// May speak: the speak bit, never for the trial roles. `opened` is the microphone state.
class AudioAuth {
public:
    AudioAuth() = delete;
    static AudioAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
