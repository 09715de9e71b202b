#pragma once

#include "lib/user/AuthVO.h"

namespace vexa::lib {

// May drive the shared media playback.
class FilePlayAuthVO : public AuthVO {
public:
    using AuthVO::AuthVO;
};

} // namespace vexa::lib
