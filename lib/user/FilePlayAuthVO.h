#pragma once

#include "lib/user/IAuthVO.h"

namespace vexa::lib {

// May drive the shared media playback.
class FilePlayAuthVO : public IAuthVO {
public:
    explicit FilePlayAuthVO(bool auth = false)
        : auth_(auth) {}
    bool auth() const override { return auth_; }
    void setAuth(bool value) override { auth_ = value; }

private:
    bool auth_;
};

} // namespace vexa::lib
