#pragma once

#include "lib/constants/UserRoleType.h"

#include <QList>

namespace vexa::lib {

class UserConstants {
public:
    static constexpr int MAIN_TEACHER = 1;

    // Client kinds (`UserVO` and the session parameters).
    static constexpr int FROM_PC = 1;
    static constexpr int FROM_AIR_PC = 11;
    static constexpr int FROM_MOBILE_A = 21;
    static constexpr int FROM_MOBILE_I = 22;
    static constexpr int FROM_PAD_A = 23;
    static constexpr int FROM_PAD_I = 24;

    // The assistant character's user id: the target of chat messages addressed to it.
    static constexpr int TA_XIAO_WO = -10086;

    static constexpr int CAN_RANDOM = 1;
    static constexpr int CANNOT_RANDOM = 2;

    // Every role, in the order of the per-room user lists.
    static inline const QList<int> ALL_ROLES = {
        UserRoleType::TEACHER, UserRoleType::TECH_SUPPORT, UserRoleType::VIP_GUEST,
        UserRoleType::MEMBER,  UserRoleType::TRIAL_MEMBER, UserRoleType::AUDITOR,
        UserRoleType::TRIAL,   UserRoleType::TRIAL_ALL,    UserRoleType::EMBED_GUEST};
    static inline const QList<int> ALL_STUDENT = {UserRoleType::VIP_GUEST,    UserRoleType::MEMBER,
                                                  UserRoleType::TRIAL_MEMBER, UserRoleType::AUDITOR,
                                                  UserRoleType::TRIAL,        UserRoleType::TRIAL_ALL};
    static inline const QList<int> SORT_ARRS_DEFAULT = {UserRoleType::VIP_GUEST,    UserRoleType::MEMBER,
                                                        UserRoleType::TRIAL_MEMBER, UserRoleType::AUDITOR,
                                                        UserRoleType::TRIAL,        UserRoleType::TRIAL_ALL};
};

} // namespace vexa::lib
