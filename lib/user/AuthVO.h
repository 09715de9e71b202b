#pragma once

#include "lib/user/IAuthVO.h"

#include <QList>
#include <utility>

namespace vexa::lib {

// A rights result that holds its answer; the named results below add what their check reports.
class AuthVO : public IAuthVO {
public:
    explicit AuthVO(bool auth = false)
        : auth_(auth) {}
    bool auth() const override { return auth_; }
    void setAuth(bool value) override { auth_ = value; }

private:
    bool auth_;
};

// A right over a device, and whether the device is on.
class DeviceAuthVO : public AuthVO {
public:
    explicit DeviceAuthVO(bool auth = false, bool opened = false)
        : AuthVO(auth)
        , opened_(opened) {}
    bool opened() const { return opened_; }
    void setOpened(bool value) { opened_ = value; }

private:
    bool opened_;
};

// A right over a set of tabs, with the tab kinds it allows.
class TabsAuthVO : public AuthVO {
public:
    explicit TabsAuthVO(bool auth = false, QList<int> tabs = {})
        : AuthVO(auth)
        , tabs(std::move(tabs)) {}
    QList<int> tabs;
};

} // namespace vexa::lib
