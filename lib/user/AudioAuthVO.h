#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May speak, and whether the microphone is on.
class AudioAuthVO : public DeviceAuthVO {
public:
    using DeviceAuthVO::DeviceAuthVO;
};

} // namespace vexa::lib
