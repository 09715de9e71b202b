#pragma once

#include "lib/model/vo/UserVO.h"

#include <QString>
#include <array>

namespace vexa::app {

// Role colours and names of the chat; three tables by the role's place in USER_ROLES.
class UserUtils {
public:
    static constexpr std::array<int, 7> USER_ROLES = {6, 1, 9, 3, 2, 4, 7};
    static constexpr std::array<quint32, 7> COLORS = {0xE4BB2A, 0x08BEFA, 0x83CE35, 0x438094,
                                                      0xB1BECB, 0xB1BECB, 0xFC8842};
    static inline const std::array<const char*, 7> LABEL_NAMES = {
        "label_vip",   "label_member", "label_trial_member", "label_auditor",
        "label_trial", "label_trial",  "label_teachsupport"};
    // Roles outside the table, the teacher among them.
    static constexpr quint32 DEFAULT_COLOR = 0xFF0000;

    static quint32 getColorByRoleId(int role);
    static quint32 getColorByUser(const lib::UserVOPtr& user);
    static QString getRoleNameByRole(int role);
    static QString getLabelMcClassName(const lib::UserVOPtr& user);
};

} // namespace vexa::app
