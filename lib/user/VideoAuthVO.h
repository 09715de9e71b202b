#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May show the camera, and whether it is on.
class VideoAuthVO : public DeviceAuthVO {
public:
    using DeviceAuthVO::DeviceAuthVO;
};

} // namespace vexa::lib
