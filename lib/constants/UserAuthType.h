#pragma once

namespace vexa::lib {

// Bits of `UserVO.auth`.
class UserAuthType {
public:
    static constexpr int CAMERA = 1;
    static constexpr int SPEAK = 2;
    static constexpr int CHITCHAT = 4;
    static constexpr int DRAWING = 512;
};

} // namespace vexa::lib
