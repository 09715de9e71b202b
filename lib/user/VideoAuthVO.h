#pragma once

#include "lib/user/IAuthVO.h"

namespace vexa::lib {

// May show the camera, and whether it is on.
class VideoAuthVO : public IAuthVO {
public:
    explicit VideoAuthVO(bool auth = false, bool opened = false)
        : auth_(auth)
        , opened_(opened) {}
    bool auth() const override { return auth_; }
    void setAuth(bool value) override { auth_ = value; }
    bool opened() const { return opened_; }
    void setOpened(bool value) { opened_ = value; }

private:
    bool auth_;
    bool opened_;
};

} // namespace vexa::lib
