#pragma once

namespace vexa::lib {

// Marks the user records that PackUserEvent carries.
class IPackUserOut {
public:
    virtual ~IPackUserOut() = default;
};

} // namespace vexa::lib
