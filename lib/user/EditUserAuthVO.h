#pragma once

#include "lib/user/IAuthVO.h"

namespace vexa::lib {

// May edit other participants.
class EditUserAuthVO : public IAuthVO {
public:
    explicit EditUserAuthVO(bool auth = false)
        : auth_(auth) {}
    bool auth() const override { return auth_; }
    void setAuth(bool value) override { auth_ = value; }

private:
    bool auth_;
};

} // namespace vexa::lib
