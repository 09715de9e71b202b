#pragma once

namespace vexa::lib {

// The result of one rights check: whether the right is granted.
class IAuthVO {
public:
    virtual ~IAuthVO() = default;
    virtual bool auth() const = 0;
    virtual void setAuth(bool value) = 0;
};

} // namespace vexa::lib
