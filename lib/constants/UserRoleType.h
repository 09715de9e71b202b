#pragma once

namespace vexa::lib {

// Participant roles as the server and the session parameters number them. There is no role 5.
class UserRoleType {
public:
    static constexpr int TEACHER = 0;
    static constexpr int MEMBER = 1;
    static constexpr int TRIAL = 2;
    static constexpr int AUDITOR = 3;
    static constexpr int TRIAL_ALL = 4;
    static constexpr int VIP_GUEST = 6;
    static constexpr int TECH_SUPPORT = 7;
    static constexpr int EMBED_GUEST = 8;
    static constexpr int TRIAL_MEMBER = 9;
};

} // namespace vexa::lib
