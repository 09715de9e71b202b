#pragma once

#include "lib/user/IAuthVO.h"

#include <QList>
#include <utility>

namespace vexa::lib {

// May switch the top tabs; `tabs` are the tab kinds offered.
class TopTabAuthVO : public IAuthVO {
public:
    explicit TopTabAuthVO(bool auth = false, QList<int> tabs = {})
        : tabs(std::move(tabs))
        , auth_(auth) {}
    bool auth() const override { return auth_; }
    void setAuth(bool value) override { auth_ = value; }

    QList<int> tabs;

private:
    bool auth_;
};

} // namespace vexa::lib
